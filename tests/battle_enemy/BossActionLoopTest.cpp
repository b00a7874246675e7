// The boss controller's action loop with scripted draws: the frames of the wait between two actions and
// what stretches, holds or cuts it short, the "WAIT" section, the routine tags, the danger marks of an
// action's panels and the slow factor of the boss's buffs.

#include "BossControllerFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/party/FormationPanel.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "engine/Asset.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryData.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

// Every action aims at all nine panels, which takes no draw.
constexpr int32_t BossLoopAllPanels = 6;
const std::string BossLoopScript = "boss_loop";

struct BossActionLoopTest : battle_enemy_testing::BossControllerFixture {
    static void LoopAction(BossControllerAction row) {
        row.targetPanel = BossLoopAllPanels;
        Action(row);
    }
    /// The boss with an action script of no section the loop plays: each section it asks for is logged
    /// as missing and ends at once.
    BossActionNormal& LoopBoss() {
        BossActionNormal& controller = Boss();
        engine::TextAsset text;
        text.bytes = "[IDLE]\n";
        test.runtime.FindObjectOfType<TvActionScriptResource>()->Load(BossLoopScript, &text);
        auto* script = boss->GetComponent<TvActionScript>();
        if (!script) script = &boss->AddComponent<TvActionScript>();
        script->Setup(BossLoopScript, boss);
        return controller;
    }
    void Start(BossActionNormal& controller) {
        ASSERT_LT(StepToStart(controller), 400);
        // The encounter has played its own "WAIT".
        logged.clear();
    }
    /// The times the section was asked for.
    int Played(const std::string& section) const {
        int count = 0;
        for (const std::string& line : logged) count += line.find("no section [" + section + "]") != std::string::npos;
        return count;
    }
    /// Steps until the current action is the label; the frames it took, or -1 past the limit.
    int StepUntil(const BossActionNormal& controller, const std::string& label, int limit = 300) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (CurrentLabel(controller) == label) return frames;
            test.Step();
        }
        return -1;
    }
    /// A new list of draws in use from now on.
    testing_support::ScriptedRandomSource& Draws() {
        draws = std::make_unique<testing_support::ScriptedRandomSource>();
        BattleRandom::Use(draws.get());
        return *draws;
    }

    std::unique_ptr<testing_support::ScriptedRandomSource> draws;
};

struct BossLoopWaitCase {
    const char* label;
    float intervalMin;
    float intervalMax;
    float drawnMin;
    float drawnMax;
    float drawn;
    float timeScale;
    int gap;  // frame steps from the first action's choice to the second's
    bool waits;
};

// The choice runs a step, the section's end is seen the next; a wait then starts a step later and
// hands over a step after its count.
TEST_F(BossActionLoopTest, TheWaitCountsTheDrawnIntervalInAnimationStepsFixedWhenItStarts) {
    if (IsSkipped()) return;
    for (const BossLoopWaitCase& row : {
             BossLoopWaitCase{"the monster row's interval", -1, -1, 2.0f, 3.5f, 3.0f, 1, 60 + 3, true},
             BossLoopWaitCase{"its own interval", 1, 2, 1, 2, 1.5f, 1, 30 + 3, true},
             BossLoopWaitCase{"a doubled time scale", 1, 2, 1, 2, 1.5f, 2, 15 + 3, true},
             BossLoopWaitCase{"no interval", 0, 0, 0, 0, 0, 1, 2, false},
         }) {
        SCOPED_TRACE(row.label);
        MasterData::Reset();
        TimeUtil::Reset();
        LoopAction({"first", 10, 0, 0, row.intervalMin, row.intervalMax});
        LoopAction({.label = "second", .intervalMin = 5, .intervalMax = 5, .prob = 10});
        // The encounter's look, the first choice, its interval, the second choice and its interval.
        Draws().Int(0, 10, 3).Int(0, 10, 3).Float(row.drawnMin, row.drawnMax, row.drawn).Int(0, 10, 7).Float(5, 5, 5);
        BossActionNormal& controller = LoopBoss();
        Start(controller);
        ASSERT_EQ(StepUntil(controller, "first", 3), 1);
        TimeUtil::SetAnimationTimeScale(row.timeScale);
        test.Step();
        // The next step of the loop waits, or, without a wait, chooses at once as a plain action.
        EXPECT_EQ(controller.IsExistsEnumerator("NoName"), row.waits);
        EXPECT_EQ(controller.IsExistsEnumerator("attack"), !row.waits);
        test.Step();
        EXPECT_EQ(Played("WAIT"), row.waits ? 1 : 0);
        // A later change of the scale leaves the count alone.
        TimeUtil::SetAnimationTimeScale(row.timeScale * 2);
        EXPECT_EQ(StepUntil(controller, "second") + 2, row.gap);
        EXPECT_EQ(Played("s_second"), 1);
        test.runtime.DestroyImmediate(*boss);
    }
}

TEST_F(BossActionLoopTest, AStunHoldsTheCountWhichGoesOnWhereItStopped) {
    if (IsSkipped()) return;
    LoopAction({"first", 10, 0, 0, 1, 1});
    LoopAction({.label = "second", .intervalMin = 5, .intervalMax = 5, .prob = 10});
    Draws().Int(0, 10, 0).Int(0, 10, 0).Float(1, 1, 1).Int(0, 10, 0).Float(5, 5, 5);
    BossActionNormal& controller = LoopBoss();
    Start(controller);
    ASSERT_EQ(StepUntil(controller, "first", 3), 1);
    // 20 counted steps: 10 before the stun, 30 stunned, the other 10 after it.
    for (int frame = 0; frame < 12; ++frame) test.Step();
    status->SetIsStun(true);
    for (int frame = 0; frame < 30; ++frame) test.Step();
    EXPECT_EQ(CurrentLabel(controller), "first");
    status->SetIsStun(false);
    EXPECT_EQ(StepUntil(controller, "second"), 20 + 3 - 12);
}

struct BossLoopCertainCase {
    const char* label;
    std::string sequence;
    int gap;  // frame steps from the HP drop to the next choice
    std::string next;
};

TEST_F(BossActionLoopTest, AOneTimeActionDueInAPlainWaitCutsItShortButNotAWaitTowardsAFollowUp) {
    if (IsSkipped()) return;
    for (const BossLoopCertainCase& row : {BossLoopCertainCase{"plain", "", 2, "once"},
                                           BossLoopCertainCase{"follow-up", "second", 100 + 3 - 12, "second"}}) {
        SCOPED_TRACE(row.label);
        MasterData::Reset();
        LoopAction({"first", 10, 0, 0, 5, 5, row.sequence});
        LoopAction({"second", 0, 0, 0, 5, 5});
        LoopAction({.label = "once", .intervalMin = 5, .intervalMax = 5, .once = 10});
        testing_support::ScriptedRandomSource& listed = Draws().Int(0, 10, 0).Int(0, 10, 0).Float(5, 5, 5);
        if (row.sequence.empty()) listed.Int(0, 10, 0);
        listed.Float(5, 5, 5);
        BossActionNormal& controller = LoopBoss();
        Start(controller);
        ASSERT_EQ(StepUntil(controller, "first", 3), 1);
        for (int frame = 0; frame < 12; ++frame) test.Step();
        status->SetHp(400);
        ASSERT_TRUE(status->IsCertainAction());
        EXPECT_EQ(StepUntil(controller, row.next), row.gap);
        test.runtime.DestroyImmediate(*boss);
    }
}

TEST_F(BossActionLoopTest, NoActionPlaysWaitForFourSecondsAndThenChoosesAgain) {
    if (IsSkipped()) return;
    Draws();
    BossActionNormal& controller = LoopBoss();
    Start(controller);
    test.Step();
    test.Step();
    EXPECT_EQ(Played("WAIT"), 1);
    EXPECT_FALSE(controller.CurrentAction);
    // 80 counted steps, a step to hand over, the choice fails again and the next wait plays "WAIT".
    for (int frame = 0; frame < 81; ++frame) test.Step();
    EXPECT_EQ(Played("WAIT"), 1);
    EXPECT_FALSE(controller.CurrentAction);
    test.Step();
    EXPECT_EQ(Played("WAIT"), 2);
}

TEST_F(BossActionLoopTest, TheActionMarksItsTargetPanelsWhileItsSectionPlays) {
    if (IsSkipped()) return;
    LoopAction({"first", 10, 0, 0, 1, 1});
    Draws().Int(0, 10, 0).Int(0, 10, 0).Float(1, 1, 1);
    BossActionNormal& controller = LoopBoss();
    Start(controller);
    const auto marked = [] {
        int count = 0;
        for (int32_t panel = 1; panel <= 9; ++panel)
            count += static_cast<int>(FormationPanel::GetFromPanelNumber(panel)->DangerCount());
        return count;
    };
    EXPECT_EQ(marked(), 0);
    test.Step();
    ASSERT_EQ(CurrentLabel(controller), "first");
    EXPECT_EQ(status->TargetPanelIdList().size(), 9U);
    EXPECT_EQ(marked(), 9);
    controller.ViewSelectPanel(false);
    EXPECT_EQ(marked(), 0);
    controller.ViewSelectPanel(true);
    EXPECT_EQ(marked(), 9);
    test.Step();
    EXPECT_EQ(marked(), 0);
}

TEST_F(BossActionLoopTest, SlowBuffsOnTheBodyAndItsPartsStretchTheWait) {
    if (IsSkipped()) return;
    Part("arm_l", 1);
    const auto slow = [](int32_t id, float value) {
        return TemporaryBattleBuff(MasterBossOriginalSkillActive(id, static_cast<int32_t>(EffectType::SLOW), 10, 0,
                                                                 value, 0, 0.0f, 0, 0.0f, 0, 0.0f, 0, 0.0f),
                                   1);
    };
    LoopAction({"first", 10, 0, 0, 1, 1});
    LoopAction({.label = "second", .intervalMin = 5, .intervalMax = 5, .prob = 10});
    Draws().Int(0, 10, 0).Int(0, 10, 0).Float(1, 1, 1).Int(0, 10, 0).Float(5, 5, 5);
    BossActionNormal& controller = LoopBoss();
    EXPECT_FLOAT_EQ(controller.GetSlowProb(), 1);
    status->BuffList().push_back(slow(1, 0.2f));
    status->BuffList().push_back(slow(2, 0.3f));
    EXPECT_FLOAT_EQ(controller.GetSlowProb(), 1.5f);
    ASSERT_NE(status->GetPartsInLine(1), nullptr);
    status->GetPartsInLine(1)->BuffList().push_back(slow(3, 0.5f));
    EXPECT_FLOAT_EQ(controller.GetSlowProb(), 2);
    Start(controller);
    ASSERT_EQ(StepUntil(controller, "first", 3), 1);
    EXPECT_EQ(StepUntil(controller, "second"), 40 + 3);
}

}  // namespace
