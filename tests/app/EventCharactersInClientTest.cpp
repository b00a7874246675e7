// The client's answer to the screens that ask about ended event characters: a player whose Free_1
// holds an event character that ended long ago sees the removal notice on arriving home; its OK saves
// the closed-up team and reloads the characters, then the confirmation shows. The confirmation's OK
// brings the quest map's entry form and the growth selections up to date.

#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/top/CharacterProvisionalRemove.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/session/EnhancementTopItem.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEnhancementData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/SceneCanvases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using SceneList::Scene;

class EventCharactersInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The notice over the active scene, its OK and then the confirmation's OK tapped.
    void RemoveAndConfirm() {
        CharacterProvisionalRemove* notice = CharacterProvisionalRemove::Create();
        ASSERT_NE(notice, nullptr);
        notice->Appear();
        const engine::Ref<CharacterProvisionalRemove> shown(notice);
        ASSERT_TRUE(StepUntil([&] { return shown && shown->GetInputListener(); }));
        TapOn(*shown->NodeGroup().OkButton);
        CommonPopup* confirmation = StepUntilNotice(CommonPopupSmallNode::CharacterProvisionalRemoveConfirm);
        ASSERT_NE(confirmation, nullptr);
        const engine::Ref<CommonPopup> held(confirmation);
        ASSERT_TRUE(StepUntil([&] { return held && held->GetInputListener(); }));
        ASSERT_NO_FATAL_FAILURE(TapOk(*held));
        app->Step(2);
    }
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        std::vector<nlohmann::json> bodies;
        for (const auto& entry : Requests())
            if (entry.value("path", "") == path)
                bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
};

TEST_F(EventCharactersInClientTest, AnEndedCharacterInATeamLeavesItAtTheHomeArrival) {
    Control("/control/player", {{"player", "provisional"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    CharacterProvisionalRemove* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        notice = app->Runtime().FindObjectOfType<CharacterProvisionalRemove>();
        return notice && notice->GetInputListener();
    }));
    ASSERT_EQ(notice->DeleteCharacterList().size(), 1u);
    EXPECT_EQ(notice->DeleteCharacterList().front()->id, 3);
    ASSERT_TRUE(notice->NodeGroup().OkButton);
    TapOn(*notice->NodeGroup().OkButton);
    ASSERT_TRUE(StepUntilNotice(CommonPopupSmallNode::CharacterProvisionalRemoveConfirm));

    const auto saves = Bodies("party/save");
    ASSERT_EQ(saves.size(), 1u);
    const nlohmann::json& rows = saves.front()["UserPartyList"];
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0]["user_character_id"], "1");
    EXPECT_EQ(rows[1]["user_character_id"], "2") << "the third member moves up";
    EXPECT_TRUE(rows[2]["user_character_id"].is_null());
    EXPECT_EQ(Bodies("character/list").size(), 1u);
    std::vector<int32_t> members;
    for (const auto& row : SaveData::PartyList()) members.push_back(row->user_character_id);
    EXPECT_EQ(std::vector<int32_t>(members.begin(), members.begin() + 4), (std::vector<int32_t>{1, 2, 0, 0}));
}

TEST_F(EventCharactersInClientTest, TheConfirmationsOkRefreshesTheQuestMapAndTheGrowthSelections) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Talvane::SceneManager& scenes = *Talvane::SceneManager::Instance();

    // The quest map: the open entry form takes the current team again.
    TemporaryData::QuestData().episode_id = 1;
    scenes.NextScene(Scene::QuestMap);
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    QuestEntryForm* form = OpenEntryForm(1);
    ASSERT_NE(form, nullptr);
    form->SetPartyEditAttributeParty(PartyAttribute::Free_1);
    SaveData::User()->SetCurrentPartyAttribute(PartyAttribute::Free_2);
    ASSERT_NO_FATAL_FAILURE(RemoveAndConfirm());
    ASSERT_NE(form->SelectedPartyListItem(), nullptr);
    EXPECT_EQ(form->SelectedPartyListItem()->PartyAttribute(), PartyAttribute::Free_2);

    // The material selection: back to the base selection.
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementCharacter;
    TemporaryEnhancementData::SelectedBaseId() = SaveData::CharacterList().front()->id;
    scenes.NextScene(Scene::EnhancementMaterialSelect);
    ASSERT_TRUE(ReachScene(Scene::EnhancementMaterialSelect));
    ASSERT_NO_FATAL_FAILURE(RemoveAndConfirm());
    ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));

    // The base selection: its page is made again.
    const auto* canvas = SceneCanvases::MainCanvas();
    EnhancementBaseSelect* select = canvas ? canvas->GetComponentInChildren<EnhancementBaseSelect>(true) : nullptr;
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(StepUntil([&] { return select->Page() != nullptr && !select->IsRunningAnyEnumerators(); }));
    const engine::Ref<EnhancementBaseSelectPage> before(select->Page());
    ASSERT_NO_FATAL_FAILURE(RemoveAndConfirm());
    EXPECT_TRUE(StepUntil([&] { return !before && select->Page() != nullptr; })) << "a new page";
    EXPECT_EQ(Bodies("party/save").size(), 3u) << "one removal a notice";
}

}  // namespace
