/*
 * Checks when a boss may leave its mode, when its action may be cancelled and which panels an
 * action targets. In the usual order an action is made current, the damage is reset, then damage,
 * time or the action count builds up, and IsNextMode() compares it with the action's condition and
 * value. NextModeChange() then enters the new mode and clears the count and the time, but not the
 * damage. Making an action current can itself change the mode and draw the time span, so later
 * answers depend on that call.
 */
#include "BossChoiceFixture.h"

#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

using namespace boss_choice;

namespace {

/// One action of the boss controller: made current, targets, damage reset, ended and counted; answers
/// whether the mode may change after it.
bool BossModesPerform(TemporaryBattleBoss& boss, const std::shared_ptr<const MasterBossAction>& action) {
    boss.SetCullentAction(action);
    boss.ModeResetDamage();
    // Counting and the mode check take the action as an argument, so they still work after the
    // current action is cleared. The count has to come before the check, because a count condition
    // must include the action just ended.
    boss.SetCullentAction(nullptr);
    boss.ModeCountUp(*action);
    return boss.IsNextMode(*action);
}

}  // namespace

struct BossModesFixture : BossChoiceFixture {
    void SetUp() override {
        BossChoiceFixture::SetUp();
        // The clock is reached through a static call, so each test starts it afresh before
        // counting frames.
        TimeUtil::Reset();
    }
    /// Runs UpdateTimeCount for that many frames of 1/30 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) boss->UpdateTimeCount();
    }

    testing_support::TestRuntime runtime;
};

class TemporaryBattleBossCountMode : public BossModesFixture, public testing::WithParamInterface<bool> {};

// The count must equal the value and not merely reach it. If the change is forbidden at 3, the
// five further actions count 4 to 8 and none of them switches, although each one resets the damage
// and so lifts the ban.
TEST_P(TemporaryBattleBossCountMode, ByCountTheSwitchComesAfterExactlyTheThirdActionOrNever) {
    const bool forbiddenAtTheThird = GetParam();
    Action({.label = "step", .mode = "m", .mode_next = "n", .mode_condition = 1, .mode_condition_value = "3"});
    Boss().NextModeChange("m");
    const auto step = boss->GetActionByLabel("step");
    EXPECT_FALSE(BossModesPerform(*boss, step));
    EXPECT_FALSE(BossModesPerform(*boss, step));
    boss->SetCullentAction(step);
    boss->ModeResetDamage();
    // This has to follow ModeResetDamage(), which would otherwise allow the change again.
    if (forbiddenAtTheThird) boss->ModeChangeInValid();  // an uncancelled cancellable wait
    boss->ModeCountUp(*step);
    EXPECT_EQ(boss->ModeCount(), 3);
    EXPECT_EQ(boss->IsNextMode(*step), !forbiddenAtTheThird);
    if (!forbiddenAtTheThird) {
        boss->NextModeChange(*step);
        EXPECT_EQ(boss->Mode(), "n");
        EXPECT_EQ(boss->ModeCount(), 0);
        return;
    }
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(BossModesPerform(*boss, step)) << "count " << boss->ModeCount();
}

INSTANTIATE_TEST_SUITE_P(Third, TemporaryBattleBossCountMode, testing::Bool());

// The amount is inclusive: 99 is too little and 99 + 1 = 100 is enough. ModeChangeInValid() then
// blocks the change even though the damage still suffices.
TEST_F(BossModesFixture, ByDamageTheSwitchWaitsForTheAmount) {
    Action({.label = "guard", .mode_next = "n", .mode_condition = 2, .mode_condition_value = "100"});
    Boss();
    const auto guard = boss->GetActionByLabel("guard");
    boss->SetCullentAction(guard);
    boss->ModeResetDamage();
    boss->ModeAddDamage(99);
    EXPECT_FALSE(boss->IsNextMode(*guard));
    boss->ModeAddDamage(1);
    EXPECT_TRUE(boss->IsNextMode(*guard));
    boss->ModeChangeInValid();
    EXPECT_FALSE(boss->IsNextMode(*guard));
    boss->ModeResetDamage();
    EXPECT_EQ(boss->ModeDamage(), 0);
    boss->ModeAddDamage(100);
    EXPECT_TRUE(boss->IsNextMode(*guard)) << "a reset allows the change again";
}

TEST_F(BossModesFixture, ByTimeTheSpanIsDrawnOncePerMode) {
    Action({.label = "wait", .mode = "m", .mode_next = "n", .mode_condition = 3, .mode_condition_value = "0.1_0.2"});
    Boss();
    const auto wait = boss->GetActionByLabel("wait");
    // Only one draw is prepared for two calls, so making the action current again in the same mode
    // must keep the span already drawn.
    draws.Float(0.1f, 0.2f, 0.15f);
    boss->SetCullentAction(wait);
    boss->SetCullentAction(wait);
    EXPECT_FLOAT_EQ(boss->ModeChangeTime(), 0.15f);
    // Four frames are about 0.133 s, below the 0.15 drawn; the fifth brings about 0.167 s and
    // passes it.
    Frames(4);
    EXPECT_FALSE(boss->IsNextMode(*wait));
    Frames(1);
    EXPECT_TRUE(boss->IsNextMode(*wait));
    // Leaving the mode and coming back discards the old span, so the next SetCullentAction() draws
    // a new one.
    boss->NextModeChange("other");
    boss->NextModeChange("m");
    draws.Float(0.1f, 0.2f, 0.2f);
    boss->SetCullentAction(wait);
    EXPECT_FLOAT_EQ(boss->ModeChangeTime(), 0.2f);
}

// No frame runs, so the 12 seconds drawn cannot have passed and only the summons can cause the
// switch. One remaining enemy is enough to hold it back.
TEST_F(BossModesFixture, ByTimeOrSummonsTheLastDeathSwitchesBeforeTheTime) {
    Action({.label = "call", .mode_next = "n", .mode_condition = 4, .mode_condition_value = "10_20"});
    Boss();
    const auto call = boss->GetActionByLabel("call");
    draws.Float(10, 20, 12);
    boss->SetCullentAction(call);
    boss->CreateEnemy(31);
    boss->CreateEnemy(32);
    EXPECT_FALSE(boss->IsNextMode(*call));
    boss->DeleteEnemy(31);
    EXPECT_FALSE(boss->IsNextMode(*call));
    boss->DeleteEnemy(32);
    EXPECT_TRUE(boss->IsNextMode(*call));
}

struct ConditionCase {
    std::string mode_next;
    int32_t condition;
    bool next;
};

class TemporaryBattleBossModeConditions : public BossModesFixture,
                                          public testing::WithParamInterface<ConditionCase> {};

TEST_P(TemporaryBattleBossModeConditions, OtherConditions) {
    Action({.label = "a", .mode_next = GetParam().mode_next, .mode_condition = GetParam().condition});
    Boss();
    EXPECT_EQ(boss->IsNextMode(*boss->GetActionByLabel("a")), GetParam().next);
}

// Condition 0 switches at once, but only when a next mode is named. The numbers 9 and -1 do not
// switch even with a next mode.
INSTANTIATE_TEST_SUITE_P(Kinds, TemporaryBattleBossModeConditions,
                         testing::Values(ConditionCase{"n", 0, true}, ConditionCase{"", 0, false},
                                         ConditionCase{"n", 9, false}, ConditionCase{"n", -1, false}));

// The two timed rows have modes of their own because a span is drawn once per mode; sharing one
// would suppress the second draw. "4" gives the bounds 4 and 4, and "a_2" gives 0 and 2.
TEST_F(BossModesFixture, UnparsableValuesReadZeroAndATimeWithoutSplitIsBothBounds) {
    Action({.label = "count", .mode_next = "n", .mode_condition = 1, .mode_condition_value = "x"});
    Action({.label = "timed", .mode = "t", .mode_next = "n", .mode_condition = 3, .mode_condition_value = "4"});
    Action({.label = "broken", .mode = "b", .mode_next = "n", .mode_condition = 3, .mode_condition_value = "a_2"});
    Boss();
    boss->SetCullentAction(boss->GetActionByLabel("count"));
    EXPECT_TRUE(boss->IsNextMode(*boss->GetActionByLabel("count"))) << "a count of 0 equals the 0 read";
    // The cancel check reads the same value, so its threshold is 0 as well and zero damage already
    // reaches it.
    EXPECT_TRUE(boss->IsActionCancel());
    EXPECT_NE(logged.find("\"x\" is no number"), std::string::npos) << logged;
    draws.Float(4, 4, 4).Float(0, 2, 1);
    boss->SetCullentAction(boss->GetActionByLabel("timed"));
    boss->SetCullentAction(boss->GetActionByLabel("broken"));
    EXPECT_FLOAT_EQ(boss->ModeChangeTime(), 1);
}

// An action without a value cannot be cancelled, even by 1000 damage. "charge" needs 50, and the
// reset must come after it is made current, or the 1000 from the earlier action would count
// towards it.
TEST_F(BossModesFixture, ACancelNeedsAValueAndTheDamageSinceTheActionBegan) {
    Action({.label = "plain"});
    Action({.label = "charge", .mode_condition_value = "50"});
    Boss();
    boss->SetCullentAction(boss->GetActionByLabel("plain"));
    boss->ModeAddDamage(1000);
    EXPECT_FALSE(boss->IsActionCancel());
    boss->SetCullentAction(boss->GetActionByLabel("charge"));
    boss->ModeResetDamage();
    boss->ModeAddDamage(49);
    EXPECT_FALSE(boss->IsActionCancel());
    boss->ModeAddDamage(1);
    EXPECT_TRUE(boss->IsActionCancel());
    boss->SetCullentAction(nullptr);
    EXPECT_TRUE(boss->IsActionCancel()) << "the value of the action made current last";
    EXPECT_EQ(boss->AttackAction()->label(), "charge");
    EXPECT_EQ(boss->CullentAction(), nullptr);
}

// The 60 frames make 2 seconds, more than the 1.5 drawn. Entering "n" sets both the elapsed time
// and the drawn span to 0, while the damage of 70 stays until ModeResetDamage() is called.
TEST_F(BossModesFixture, EnteringAnotherModeResetsItsCountersButNotTheDamage) {
    Action({.label = "wait", .mode = "m", .mode_next = "n", .mode_condition = 3, .mode_condition_value = "1_2"});
    Boss();
    const auto wait = boss->GetActionByLabel("wait");
    draws.Float(1, 2, 1.5f);
    boss->SetCullentAction(wait);
    boss->ModeCountUp(*wait);
    boss->ModeAddDamage(70);
    Frames(60);
    EXPECT_TRUE(boss->IsNextMode(*wait));
    boss->NextModeChange("m");
    EXPECT_EQ(boss->ModeCount(), 1) << "the same mode changes nothing";
    EXPECT_TRUE(boss->IsNextMode(*wait));
    boss->NextModeChange("n");
    EXPECT_EQ(boss->ModeCount(), 0);
    EXPECT_EQ(boss->ModeChangeTime(), 0);
    EXPECT_TRUE(boss->IsNextMode(*wait)) << "no time drawn: the elapsed 0 reaches it";
    EXPECT_EQ(boss->ModeDamage(), 70);
    boss->NextModeChange("m");
    draws.Float(1, 2, 1.5f);
    boss->SetCullentAction(wait);
    EXPECT_FALSE(boss->IsNextMode(*wait)) << "the elapsed time starts again with the mode";
    // The second "mode = m" comes from the call that asks for the mode already active: it is
    // logged although nothing is reset.
    EXPECT_NE(logged.find("mode = m\nmode = m\nmode = n\nmode = m\n"), std::string::npos) << logged;
}

// SetCullentAction() switches to the mode of the action it gets, so the action and the mode stay
// matched. ModeCountUp() compares the modes as well and ignores an action from elsewhere.
TEST_F(BossModesFixture, AnActionOfAnotherModeRequestedByLabelBringsItsMode) {
    Action({.label = "rage", .mode = "angry"});
    Action({.label = "calm"});
    Boss();
    boss->SetCullentAction(boss->GetActionByLabel("rage"));
    EXPECT_EQ(boss->Mode(), "angry");
    boss->ModeCountUp(*boss->GetActionByLabel("calm"));
    EXPECT_EQ(boss->ModeCount(), 0) << "an action of another mode counts nothing";
    boss->ModeCountUp(*boss->GetActionByLabel("rage"));
    EXPECT_EQ(boss->ModeCount(), 1);
}

TEST_F(BossModesFixture, TargetsComeFromTheActionsPatternAndAreHandedOutAsCopies) {
    Action({.label = "row", .script_id = "s_row", .target_panel = 2});
    Action({.label = "all", .script_id = "s_all", .target_panel = 6});
    Action({.label = "dup1", .script_id = "s_dup"});
    Action({.label = "dup2", .script_id = "s_dup"});
    Boss();
    // Panels are numbered 1 to 9 row by row, so row index 1 starts at 1 * 3 + 1 = 4 and gives 4, 5
    // and 6. Pattern 6 takes all nine and needs no draw.
    draws.Int(0, 3, 1);
    boss->SelectPanel(*boss->GetActionByLabel("row"));
    EXPECT_EQ(boss->TargetPanelIdList(), (std::vector<int32_t>{4, 5, 6}));
    boss->TargetPanelIdList().clear();
    EXPECT_EQ(boss->TargetPanelIdList().size(), 3u);
    boss->SelectPanel(std::string("s_all"));
    EXPECT_EQ(boss->TargetPanelIdList().size(), 9u);
    boss->SelectPanel(std::string("s_dup"));
    boss->SelectPanel(std::string("s_none"));
    EXPECT_EQ(boss->TargetPanelIdList().size(), 9u) << "no single match leaves the targets";
    EXPECT_NE(logged.find("\"s_dup\" names 2"), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"s_none\" names 0"), std::string::npos) << logged;
    // The dummy choice picks a column: index 2 gives 3, 6 and 9.
    draws.Int(0, 3, 2);
    boss->SelectPanelDummy();
    EXPECT_EQ(boss->TargetPanelIdList(), (std::vector<int32_t>{3, 6, 9}));
}

// Adding 5 to INT32_MAX would overflow a signed integer, which is undefined in C++, so the sum has
// to stop at the maximum.
TEST_F(BossModesFixture, ModeDamageSaturates) {
    Boss().ModeAddDamage(INT32_MAX);
    boss->ModeAddDamage(5);
    EXPECT_EQ(boss->ModeDamage(), INT32_MAX);
}
