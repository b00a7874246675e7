// The tutorial's command words on the quest tests' map scene: the route's battle icon and its popup,
// and the quest entry form's parts, kept from the first word that needs the form.
#include "QuestEntryFormFixture.h"

#include "battle/flow/PauseManager.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "TutorialLinePlayer.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TutorialQuestWordsTest : public quest_testing::QuestEntryFormFixture {
protected:
    void SetUp() override {
        QuestEntryFormFixture::SetUp();
        if (IsSkipped()) return;
        PauseManager::ClearAll();
        ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
            AddQuest(111, Difficulty::Normal);
            AddParties();
        }));
        script = &test.Create("Tutorial_Map").AddComponent<TutorialActionScript>();
        tutorial_testing::InstallPlainEvents(*script);
    }
    void TearDown() override {
        PauseManager::ClearAll();
        QuestEntryFormFixture::TearDown();
    }
    void Play(int32_t code, const std::string& word, const std::string& param = {}) {
        tutorial_testing::PlayLine(*script, code, word, {param});
    }
    /// Gives the object a graphic whose own material shows the grey-out.
    static void Observe(engine::Object* object) {
        ASSERT_NE(object, nullptr);
        auto material = std::make_shared<engine::Material>("UI/Tint");
        material->SetColor(SceneObjectExtentions::InactiveColorProperty, engine::Color::White());
        auto* graphic = object->GetComponent<engine::Graphic>();
        (graphic ? *graphic : object->AddComponent<engine::Image>()).SetMaterial(material);
    }
    static bool Shown(const engine::Object* object) {
        return object && SceneObjectExtentions::GetInactiveColor(*object) == engine::Color::White();
    }
    template <typename T>
    static engine::Object* ObjectOf(const engine::Ref<T>& component) {
        return component ? &component->GetObject() : nullptr;
    }

    TutorialActionScript* script = nullptr;
};

TEST_F(TutorialQuestWordsTest, TheRoutesPopupIsShownWithItsFirstButtonTakingTaps) {
    engine::Object* popup = map->GetObject().FindDescendant("Popup");
    ASSERT_NE(popup, nullptr);
    auto* first = popup->GetComponentInChildren<engine::Button>();
    ASSERT_NE(first, nullptr);
    ASSERT_NO_FATAL_FAILURE(Observe(popup));
    Play(125, "tutorial_pause");
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(Shown(popup));
    Play(127, "tutorial_active_obj", "attr_icon");
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(script->AdditiveObjList.empty()) << "shown, not highlighted";
    Play(126, "tutorial_pause_end");
}

TEST_F(TutorialQuestWordsTest, TheFormsWordsShowItsPartsAndTheStartButtonTakesTaps) {
    Play(127, "tutorial_active_obj", "map_thum_chara");
    EXPECT_EQ(script->Form.Get(), nullptr) << "no form yet";
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();
    ASSERT_TRUE(nodes.StartButton);
    const std::vector<std::pair<std::string, std::vector<engine::Object*>>> words{
        {"map_thum_chara",
         {ObjectOf(nodes.PartyScrollView), ObjectOf(nodes.PrevPartyButton), ObjectOf(nodes.NextPartyButton),
          ObjectOf(nodes.PartyAttributeLabel), ObjectOf(nodes.PartyAttributeIcon)}},
        {"map_thum_friend", {ObjectOf(nodes.FriendSelectButton), nodes.FriendCharacterThumPosition.Get()}},
        {"map_button_recommend", {ObjectOf(nodes.RecommendPartyButton)}},
        {"map_info", {ObjectOf(nodes.SwitchThumButton)}},
        {"quest_difficult",
         {nodes.DifficultyButtonGroup.Get(), nodes.SelectedDifficultyFrame.Get(), nodes.DifficultyLabelGroup.Get()}},
        {"quest_start", {ObjectOf(nodes.StartButton)}},
    };
    for (const auto& entry : words)
        for (engine::Object* part : entry.second) ASSERT_NO_FATAL_FAILURE(Observe(part)) << entry.first;
    Play(125, "tutorial_pause");
    EXPECT_FALSE(nodes.StartButton->Enabled());
    for (const auto& [word, parts] : words) {
        for (const engine::Object* part : parts) EXPECT_FALSE(Shown(part)) << word << " before";
        Play(127, "tutorial_active_obj", word);
        for (const engine::Object* part : parts) EXPECT_TRUE(Shown(part)) << word;
    }
    EXPECT_EQ(script->Form.Get(), form);
    EXPECT_TRUE(nodes.StartButton->Enabled()) << "with button";
    EXPECT_FALSE(nodes.RecommendPartyButton->Enabled()) << "shown only";
    Play(126, "tutorial_pause_end");
}

}  // namespace
