// The tutorial's command words on the quest tests' map scene: the route's battle icon and its popup,
// and the quest entry form's parts, kept from the first word that needs the form.
#include "QuestEntryFormFixture.h"

#include "battle/flow/PauseManager.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/RectTransform.h"
#include "quest/map/Symbol.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "content/MasterQuestEpisode.h"
#include "shell/ScrollPositionFitter.h"
#include "state/SaveData.h"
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

// Puts a TutorialActionScript on the quest tests' map scene and feeds it single script lines. Each
// check follows the same pattern: an object is given an observable colour, the pause greys it, and
// a tutorial_active_obj word must bring it back.
class TutorialQuestWordsTest : public quest_testing::QuestEntryFormFixture {
protected:
    // Episode 2 and its group 21 are the extra rows SetUp adds; the group's one quest gets id 21 *
    // 10 = 210. The episode list test later finds the button by NextEpisodeId.
    static constexpr int32_t NextEpisodeId = 2;
    static constexpr int32_t NextEpisodeGroupId = 21;

    void SetUp() override {
        QuestEntryFormFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be tested
        // again here before the map is opened.
        if (IsSkipped()) return;
        // The pause state is static and outlives a test, so it is cleared before the scene is
        // built and again in TearDown, which also covers a test that stopped between its pause and
        // its pause end.
        PauseManager::ClearAll();
        // The rows are added in a callback handed to OpenMap. A fatal failure inside a called
        // function does not stop the caller, hence the wrapper.
        ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
            AddQuest(111, Difficulty::Normal);
            AddParties();
            quest_rows::Episode(NextEpisodeId, 1, 3);
            quest_rows::Group(NextEpisodeGroupId, NextEpisodeId, 0);
            quest_rows::Quest(NextEpisodeGroupId * 10, NextEpisodeGroupId);
        }));
        // The script belongs to the created object; the fixture only keeps a plain pointer to it.
        script = &test.Create("Tutorial_Map").AddComponent<TutorialActionScript>();
        tutorial_testing::InstallPlainEvents(*script);
    }
    void TearDown() override {
        PauseManager::ClearAll();
        QuestEntryFormFixture::TearDown();
    }
    // The code and the word go in together and must match, such as 127 with tutorial_active_obj.
    // Without a param the line still carries one parameter, an empty string.
    void Play(int32_t code, const std::string& word, const std::string& param = {}) {
        tutorial_testing::PlayLine(*script, code, word, {param});
    }
    /// Gives the object a graphic whose own material shows the grey-out.
    static void Observe(engine::Object* object) {
        // This assertion only leaves Observe, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_NE(object, nullptr);
        // A material made for this object alone keeps one object's grey-out from showing on
        // another. It starts white, so a later false from Shown proves that something greyed the
        // object.
        auto material = std::make_shared<engine::Material>("UI/Tint");
        material->SetColor(SceneObjectExtentions::InactiveColorProperty, engine::Color::White());
        auto* graphic = object->GetComponent<engine::Graphic>();
        (graphic ? *graphic : object->AddComponent<engine::Image>()).SetMaterial(material);
    }
    // A null object counts as not shown, so a missing part fails the checks that expect it lit but
    // would pass those that expect it grey; Observe rejects null parts beforehand.
    static bool Shown(const engine::Object* object) {
        return object && SceneObjectExtentions::GetInactiveColor(*object) == engine::Color::White();
    }
    template <typename T>
    static engine::Object* ObjectOf(const engine::Ref<T>& component) {
        // An unset reference becomes null instead of being dereferenced, and Observe then reports
        // the missing part under its word.
        return component ? &component->GetObject() : nullptr;
    }

    TutorialActionScript* script = nullptr;
};

// The pause both greys the popup and disables its first button; attr_icon has to undo both while
// leaving the script's additive list empty.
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
    // Played before the battle icon is tapped, this word finds no form and must leave Form unset,
    // so that a later word can still pick up the real one.
    Play(127, "tutorial_active_obj", "map_thum_chara");
    EXPECT_EQ(script->Form.Get(), nullptr) << "no form yet";
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();
    ASSERT_TRUE(nodes.StartButton);
    // Pairs each word with the form parts it must light. The loops below run over this table, so a
    // new word only needs a row here.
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
    // All parts are observed before the pause, because Observe paints white and would wipe out a
    // grey-out that was already there.
    for (const auto& entry : words)
        for (engine::Object* part : entry.second) ASSERT_NO_FATAL_FAILURE(Observe(part)) << entry.first;
    Play(125, "tutorial_pause");
    EXPECT_FALSE(nodes.StartButton->Enabled());
    for (const auto& [word, parts] : words) {
        // Checked just before the part's own word is played, so it also proves that none of the
        // earlier words lit this part.
        for (const engine::Object* part : parts) EXPECT_FALSE(Shown(part)) << word << " before";
        Play(127, "tutorial_active_obj", word);
        for (const engine::Object* part : parts) EXPECT_TRUE(Shown(part)) << word;
    }
    EXPECT_EQ(script->Form.Get(), form);
    EXPECT_TRUE(nodes.StartButton->Enabled()) << "with button";
    // The recommend button was lit by its word yet stays disabled, unlike the start button: being
    // shown and taking taps are separate effects.
    EXPECT_FALSE(nodes.RecommendPartyButton->Enabled()) << "shown only";
    Play(126, "tutorial_pause_end");
}

TEST_F(TutorialQuestWordsTest, AnEpisodeTabWordShowsAndSwitchesOnItsTabAndTheNextEpisodesButtonTakesTaps) {
    // The quests are marked as cleared before the list is created, so the list is built from that
    // state.
    for (const auto& group : SaveData::QuestGroupList())
        for (const auto& quest : group.second->children) quest->cleared = true;
    engine::Object& symbol = test.Create(::Symbol::NameOf(1));
    symbol.AddComponent<engine::RectTransform>();
    test.Create("Icon", &symbol).AddComponent<engine::RectTransform>().SetSizeDelta({120, 100});
    EpisodeList* list = EpisodeList::Create(symbol, EpisodeListTab::MainQuest);
    ASSERT_NE(list, nullptr);
    test.Step(30);
    const EpisodeList_NodeGroup nodes = list->NodeGroup();
    for (const auto& entry : nodes.ActiveTabs) ASSERT_NO_FATAL_FAILURE(Observe(entry.second.Get()));
    Play(125, "tutorial_pause");
    const std::vector<std::pair<std::string, EpisodeListTab>> tabs{{"main_episode_button", EpisodeListTab::MainQuest},
                                                                    {"chara_episode_button", EpisodeListTab::CharacterEpisode},
                                                                    {"event_episode_button", EpisodeListTab::Event}};
    for (const auto& [word, tab] : tabs) {
        engine::Object* active = nodes.ActiveTabs.at(tab).Get();
        engine::Object* inactive = nodes.InactiveTabs.at(tab).Get();
        ASSERT_NE(active, nullptr) << word;
        ASSERT_NE(inactive, nullptr) << word;
        // Switched on by hand first; otherwise the check that the word switches the inactive tab
        // off could pass on a tab that was already off.
        inactive->SetActive(true);
        Play(127, "tutorial_active_obj", word);
        EXPECT_TRUE(Shown(active)) << word;
        EXPECT_TRUE(active->ActiveSelf()) << word;
        EXPECT_FALSE(inactive->ActiveSelf()) << word;
    }
    EpisodeListButton* next = nullptr;
    // Buttons without a master episode are passed over before their id is read. If none carries
    // episode 2, next stays null and the assertion below stops the test.
    for (EpisodeListButton* button : engine::FindComponents<EpisodeListButton>(test.runtime))
        if (button->MasterQuestEpisode() && button->MasterQuestEpisode()->id() == NextEpisodeId) next = button;
    ASSERT_NE(next, nullptr) << "the list shows episode 2";
    auto* area = next->NodeGroup().ButtonArea->GetComponent<engine::Button>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->Enabled());
    ASSERT_NO_FATAL_FAILURE(Observe(&next->GetObject()));
    // Observe has just painted this button white although the pause is already on, so the inactive
    // look is set again by hand. Without it the colour check after the word would pass even if the
    // word did nothing.
    SceneObjectExtentions::SetInactiveVisible(next->GetObject(), true, false, true);
    Play(127, "tutorial_active_obj", "next_episode_button");
    EXPECT_TRUE(Shown(&next->GetObject()));
    EXPECT_TRUE(area->Enabled());
    Play(126, "tutorial_pause_end");
}

}  // namespace
