// The server's weak player through the client's development start of the sample quest, on automatic
// play: the wipe-out, "quest/gameover" and the continue question, a continue paid with a potion that
// restores the party, then the retire from the pause menu that gives the quest up and leaves for the map.
#include "BattleRoadFixture.h"

#include "battle/flow/PauseMenu.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/RetireConfirm.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcData.h"
#include "engine/KeyCode.h"
#include "engine/ScriptedInputSource.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/PopupBase.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class BattleFailureRoadInClientTest : public app_test::BattleRoadFixture {
protected:
    template <typename Popup> static Popup* Shown() {
        const engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<Popup>() : nullptr;
    }
    static int32_t PotionsHeld() {
        int32_t potions = 0;
        for (const auto& item : SaveData::ItemList())
            if (item && item->ItemId == PopupBattleContinueConfirm::PotionItemId) potions += item->Number;
        return potions;
    }
    /// The bodies the client sent to the path, in order.
    std::vector<nlohmann::json> Sent(const std::string& path) {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : Requests())
            if (request.value("path", "") == path)
                bodies.push_back(nlohmann::json::parse(request.value("body", "{}"), nullptr, false));
        return bodies;
    }
    void TapFound(const engine::Object* target, const char* what) {
        ASSERT_NE(target, nullptr) << what;
        // The indicator of the request that opened the popup may still lie over it for a moment.
        ASSERT_TRUE(StepUntil([] { return ShownIndicator() == nullptr; })) << what;
        app->Step(15);
        TapOn(*target);
    }
};

TEST_F(BattleFailureRoadInClientTest, TheWeakPlayerFallsContinuesWithAPotionAndRetiresFromThePauseMenu) {
    ASSERT_NO_FATAL_FAILURE(DevelopmentStartAs("weak"));
    const int32_t potions = PotionsHeld();
    ASSERT_GT(potions, 0);
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Failed; }, FightFrames)) << "the party fell";
    ASSERT_TRUE(StepUntil([] { return Shown<PopupBattleContinueConfirm>() != nullptr; })) << "the continue question";
    EXPECT_EQ(Sent("quest/gameover").size(), 1u);
    // The loss's one-time description lies over it until its close button takes it away.
    ASSERT_TRUE(StepUntil([] { return Shown<TutorialPopup>() != nullptr; })) << "the loss's description";
    ASSERT_NO_FATAL_FAILURE(TapFound(Shown<TutorialPopup>()->GetObject().Find(TutorialPopup::CloseButtonPath),
                                     "the description's close button"));
    ASSERT_TRUE(StepUntil([] { return Shown<TutorialPopup>() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(TapFound(Shown<PopupBattleContinueConfirm>()->GetObject().FindDescendant(
                                         PopupBattleContinueConfirm::PotionButtonName),
                                     "the potion button"));
    ASSERT_TRUE(StepUntil([] { return Shown<PopupBattleContinueConfirm>() == nullptr && State() == Battle::Status::Battle; }))
        << "the battle goes on";
    const auto continues = Sent("quest/continue");
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(continues.front().value("ContinueWay", 0), PopupBattleContinueConfirm::PotionWay);
    EXPECT_EQ(PotionsHeld(), potions - 1);
    EXPECT_EQ(TemporaryData::BattleData().UseContinueCount, 1);
    const auto* party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    for (engine::Object* member : party->GetMainMemberList()) {
        const auto* pc = member ? member->GetComponent<PcData>() : nullptr;
        ASSERT_TRUE(pc && pc->Data);
        EXPECT_EQ(pc->Data->Hp(), pc->Data->BaseMaxHp()) << "the party is restored";
    }

    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepFramesUntil([] { return Shown<PauseMenu>() != nullptr; }, 30)) << "the back key pauses";
    ASSERT_NO_FATAL_FAILURE(TapFound(Shown<PauseMenu>()->GetObject().Find(PauseMenu::RetireButtonPath), "retire"));
    ASSERT_TRUE(StepFramesUntil([] { return Shown<RetireConfirm>() != nullptr; }, 300)) << "the retire question";
    ASSERT_NO_FATAL_FAILURE(TapFound(Shown<RetireConfirm>()->GetObject().Find(RetireConfirm::YesButtonPath), "yes"));
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::QuestMap && !app->SwitchingScene(); }));
    EXPECT_EQ(Sent("quest/giveup").size(), 1u);
    EXPECT_FALSE(BattleBackupFile::Exists());
}

}  // namespace
