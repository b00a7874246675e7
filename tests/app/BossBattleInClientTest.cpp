// The development server's sample boss quest restarted at login in the whole client, with the sample
// party and automatic play on: the boss walks in with its gauges on their slots, summons its helpers,
// hits the members on its marked panels, loses and regrows an arm, falls, and the battle clears.
#include "ClientLoginFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDeath.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/AutoUI.h"
#include "battle/flow/Battle.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/PcData.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

using Scene = SceneList::Scene;

/// Frames of 1/30 s the boss may take to come onto the field and to end its encounter.
constexpr int BossBattleWalkFrames = 1800;
/// Frames of the whole fight, up to the clear.
constexpr int BossBattleFightFrames = 30 * 300;

class BossBattleInClientTest : public app_test::ClientLoginFixture {
protected:
    BossActionNormal* Controller() const { return app->Runtime().FindObjectOfType<BossActionNormal>(); }
    static TemporaryBattleBoss* Boss() {
        const auto& bosses = TemporaryData::BattleData().BossList();
        return bosses.empty() ? nullptr : bosses.front().get();
    }
    static int DangerPanels() {
        int marked = 0;
        for (int32_t panel = 1; panel <= 9; ++panel)
            if (const FormationPanel* view = FormationPanel::GetFromPanelNumber(panel); view && view->DangerCount() > 0)
                ++marked;
        return marked;
    }
    bool MemberHurt() const {
        const auto* party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
        if (!party) return false;
        for (engine::Object* member : party->GetMainMemberList())
            if (const auto* pc = member ? member->GetComponent<PcData>() : nullptr; pc && pc->Data && pc->Data->Hp() < pc->Data->BaseMaxHp())
                return true;
        return false;
    }
    void SaveScreenshot(const std::filesystem::path& path) {
        ASSERT_NO_FATAL_FAILURE(ClientRoadFixture::SaveScreenshot(path));
        RecordProperty("boss_battle_screenshot", path.string());
    }
};

TEST_F(BossBattleInClientTest, TheSampleBossSummonsHitsTheMarkedPanelsRegrowsAnArmAndFallsAndTheBattleClears) {
    ASSERT_NO_FATAL_FAILURE(BossQuestInProgress());
    // The way to the battle waits for the server in real time; from the battle's view on, every frame is
    // a fixed 1/30 s, so that the fight plays the same in each run.
    ASSERT_TRUE(StepUntil([] { return Battle::Instance() != nullptr; }));
    ASSERT_TRUE(StepFramesUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }, 300));
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 3);
    // The right part of the header only fades: it stands where the battle view placed it.
    const engine::Ref<BattleHeaderRightUI> rightHeader(app->Runtime().FindObjectOfType<BattleHeaderRightUI>());
    ASSERT_TRUE(rightHeader);
    const float rightHeaderTemplateX = rightHeader->GetObject().Position().x;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            const auto* party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
            return party && party->GetMainMemberList().size() == 3 &&
                   app->Runtime().FindObjectOfType<AutoPanelAction>() != nullptr;
        },
        300))
        << "the sample party stands on the board";
    auto* automatic = app->Runtime().FindObjectOfType<AutoUI>();
    ASSERT_NE(automatic, nullptr);
    automatic->On();
    ASSERT_TRUE(app->Runtime().FindObjectOfType<AutoPanelAction>()->On()) << "automatic play";

    int walkFrames = 0;
    const auto walkedIn = [&] {
        ++walkFrames;
        return Controller() && Controller()->IsStart;
    };
    ASSERT_TRUE(StepFramesUntil(walkedIn, BossBattleWalkFrames))
        << "the boss walked in and met the party";
    BossActionNormal* controller = Controller();
    ASSERT_NE(controller->BossPartsUI1(), nullptr);
    const auto* body = controller->GetObject().GetComponent<CharacterBodySkeleton>();
    ASSERT_NE(body, nullptr);

    bool summoned = false, hurtUnderMarks = false, broken = false, regrown = false, shot = false;
    bool headerInPlaceMidFight = false, rightHeaderInPlaceMidFight = false;
    int maxMarks = 0;
    int fightFrames = 0;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            ++fightFrames;
            TemporaryBattleBoss* boss = Boss();
            if (boss && !boss->CreateEnemys().empty()) summoned = true;
            const int marks = DangerPanels();
            maxMarks = std::max(maxMarks, marks);
            if (marks > 0 && MemberHurt()) hurtUnderMarks = true;
            if (TemporaryBattleBossParts* arm = boss ? boss->GetPartsInLine(1) : nullptr) {
                if (arm->Hp() <= 0) broken = true;
                else if (broken) regrown = true;
            }
            // Mid-fight: its helpers on the field and the danger marks of an action under way.
            if (!shot && summoned && marks > 0 && Controller() && Controller()->BossUI()) {
                shot = true;
                headerInPlaceMidFight = Battle::Instance() && !Battle::Instance()->IsSlidingOrOut();
                rightHeaderInPlaceMidFight =
                    rightHeader && std::fabs(rightHeader->GetObject().Position().x - rightHeaderTemplateX) < 2;
                SaveScreenshot(std::filesystem::path(testing::TempDir()) / "boss_battle_mid_fight.png");
            }
            Battle* battle = Battle::Instance();
            return battle && battle->State() == Battle::Status::Clear;
        },
        BossBattleFightFrames))
        << "summoned " << summoned << " hurt " << hurtUnderMarks << " broken " << broken << " regrown " << regrown
        << " boss hp " << (Boss() ? Boss()->Hp() : -1);
    RecordProperty("boss_battle_walk_frames", walkFrames);
    RecordProperty("boss_battle_fight_frames", fightFrames);
    EXPECT_TRUE(summoned);
    EXPECT_TRUE(hurtUnderMarks);
    EXPECT_TRUE(broken);
    EXPECT_TRUE(regrown);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(headerInPlaceMidFight) << "the header came back after the boss's entrance";
    EXPECT_TRUE(rightHeaderInPlaceMidFight) << "the right part of the header came back after the boss's entrance";
    EXPECT_EQ(TemporaryData::BattleData().KilledBossMasterIds, std::vector<int32_t>{31});
    StopClient();
}

}  // namespace
