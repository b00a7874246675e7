// An ordinary enemy's walk and attacks, frame-stepped with the party on its panels: targetability, the
// range, the ground scroll with stun and damage motion, a member's block, lane changes, the delete line,
// the fast entrance, the stop lines, the attack waits and the stand after a defeat.

#include "EnemyActionWalkFixture.h"

#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/flow/Battle.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/LineCollider.h"
#include "battle/party/FormationPanel.h"
#include "engine/BoxCollider2D.h"
#include "engine/Ref.h"
#include "script/CharacterBodyBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::EnemyActionWalkFixture;

// Steps enemies made by Walker at 20 frames a second and checks how far they move, when their
// attack gauge fills and how many effects appear. The helpers give the x moves per frame, build
// trigger lines and count the danger marks on the panels. Parameterised classes derived from this
// one cover ground scroll, stop lines and the stand after a defeat. Tests set the enemy's state
// first, step, then measure; several let a few frames pass before measuring so that the walk has
// begun.
class EnemyWalk : public EnemyActionWalkFixture {
protected:
    /// The per-frame moves in x over the frames.
    std::vector<float> Moves(engine::Object& enemy, int frames) {
        std::vector<float> moves;
        for (int frame = 0; frame < frames; ++frame) {
            // Read just before the step, so the difference holds everything that moved the enemy
            // in that frame, walk and ground scroll together. Negative means left.
            const float before = enemy.LocalPosition().x;
            test.Step();
            moves.push_back(enemy.LocalPosition().x - before);
        }
        return moves;
    }
    /// A trigger line at world x across every lane.
    engine::Object& StopLine(const std::string& name, float x) {
        engine::Object& line = test.Create(name);
        line.SetPosition({x, -320, 0});
        auto& box = line.AddComponent<engine::BoxCollider2D>();
        // 8 wide, so an enemy coming from the right meets the line at x + 4; tall enough to cross
        // the lanes.
        box.SetSize({8, 1000});
        box.SetIsTrigger(true);
        if (name == FrontLineCollider::ObjectName)
            line.AddComponent<FrontLineCollider>();
        else
            line.AddComponent<LineCollider>();
        return line;
    }
    // Sums the marks over panels 1 to 9 and passes over a panel that does not exist.
    std::size_t Dangers() const {
        std::size_t count = 0;
        for (int32_t panel = 1; panel <= 9; ++panel)
            if (const engine::Object* object = PanelGroup::Instance()->getPanel(panel))
                count += object->GetComponent<FormationPanel>()->DangerCount();
        return count;
    }
};

TEST_F(EnemyWalk, BecomesTargetableTheFirstFrameItIsLeftOf688AndStaysSo) {
    if (IsSkipped()) return;
    engine::Object& at = Walker(688, 1, 0);
    engine::Object& left = Walker(687.5f, 2, 0);
    // Switched off by hand, so a true flag later can come only from the frames.
    for (engine::Object* enemy : {&at, &left}) enemy->GetComponent<EnemyData>()->SetIsEnableTarget(false);
    test.Step(3);
    EXPECT_FALSE(at.GetComponent<EnemyData>()->IsEnableTarget());
    EXPECT_TRUE(left.GetComponent<EnemyData>()->IsEnableTarget());
    // Having been left of 688 before is not enough: at 900 with the flag cleared, a frame leaves
    // it off.
    left.SetLocalPosition({900, left.LocalPosition().y, 0});
    left.GetComponent<EnemyData>()->SetIsEnableTarget(false);
    test.Step();
    EXPECT_FALSE(left.GetComponent<EnemyData>()->IsEnableTarget());
}

TEST_F(EnemyWalk, AStoppedEnemyAt580WaitsAndJustLeftOfItAttacks) {
    if (IsSkipped()) return;
    engine::Object& at = Walker(580, 1, 0);
    engine::Object& left = Walker(579.9f, 3, 0);
    Status(left).SetAttackType(2);
    // Both stand as if stopped at their line, so x is what separates them: 580 itself is still too
    // far.
    for (engine::Object* enemy : {&at, &left}) Action(*enemy).SetFrontLine(true);
    const int effects = StepCountingEffects(60);
    EXPECT_EQ(Status(at).NormalizedAttackWaitTime, 0);
    // A row of three panels, hit at each of the section's three attack lines.
    EXPECT_EQ(effects, 9);
}

struct EnemyScrollRow {
    const char* name;
    bool stunned;
    bool damageMotion;
    bool damageScroll;
    bool dead;
    // Expected x change per frame.
    float move;
};

class EnemyScroll : public EnemyWalk, public testing::WithParamInterface<EnemyScrollRow> {};

// Walking is 5 a frame, the ground 3 a frame (60 a second at 20 frames).
TEST_P(EnemyScroll, CarriesTheEnemyUnlessItPlaysDmgWithoutDamageScrollOrIsDead) {
    if (IsSkipped()) return;
    const EnemyScrollRow& row = GetParam();
    Ground(60);
    engine::Object& enemy = Walker(400, 2);
    // Lets the walk get going, so the state under test falls on an enemy already in motion.
    test.Step(3);
    Status(enemy).SetIsStun(row.stunned);
    enemy.GetComponent<EnemyData>()->IsDamageScroll = row.damageScroll;
    if (row.damageMotion) {
        auto* body = enemy.GetComponent<CharacterBodyBehaviour>();
        body->SetMotion("dmg", 0);
        // Repeats the motion so that it cannot run out within the four measured frames.
        body->SetMotionRepeat(true);
    }
    if (row.dead) Status(enemy).SetHp(0);
    for (float move : Moves(enemy, 4)) EXPECT_NEAR(move, row.move, 1e-3) << row.name;
}

// Walk and scroll add up to -5 - 3 = -8. A stun removes the walk and leaves -3, even in dmg; dmg
// alone keeps the walk but loses the scroll, giving -5, unless damage scroll is on. Death removes
// both.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyScroll,
                         testing::Values(EnemyScrollRow{"walking", false, false, false, false, -8},
                                         EnemyScrollRow{"stunned", true, false, false, false, -3},
                                         EnemyScrollRow{"stunned in dmg", true, true, false, false, -3},
                                         EnemyScrollRow{"dmg", false, true, false, false, -5},
                                         EnemyScrollRow{"dmg with scroll", false, true, true, false, -8},
                                         EnemyScrollRow{"dead", false, false, false, true, 0}));

TEST_F(EnemyWalk, AMemberInContactHoldsTheEnemyYetLeftOf495ItFillsItsGaugeAndAttacks) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(490, 2);
    Status(enemy).SetAttackType(2);
    int effects = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Set again before each step, so the contact holds in all 60 frames.
        Action(enemy).SetIsPcCollHit(true);
        effects += StepCountingEffects(1);
    }
    EXPECT_FLOAT_EQ(enemy.LocalPosition().x, 490);
    EXPECT_GE(effects, 9);
}

TEST_F(EnemyWalk, AWalkerRightOf495NeverFillsItsGauge) {
    if (IsSkipped()) return;
    // At -30 it moves 1 a frame and is still near 860 after 40 frames, four times the 10 frames
    // its interval would need.
    engine::Object& enemy = Walker(900, 2, -30);
    test.Step(40);
    EXPECT_GT(enemy.LocalPosition().x, 495);
    EXPECT_EQ(Status(enemy).NormalizedAttackWaitTime, 0);
}

TEST_F(EnemyWalk, DuringALaneChangeTheGaugeStopsAt0999AndNoAttackStarts) {
    if (IsSkipped()) return;
    test.Create(PanelGroup::ConverterName);
    engine::Object& enemy = Walker(200, 1);
    Status(enemy).SetAttackType(2);
    auto& mover = enemy.AddComponent<EnemyActionLineMoveByDot>();
    mover.Setup(0, 0, 100);
    test.Step(2);
    // The rest means nothing unless the change has begun; from lane 1 it can only go down.
    ASSERT_TRUE(mover.IsMove());
    EXPECT_TRUE(mover.IsMoveDown());
    // Taken once the change is under way, because x must stand still until it ends.
    const float x = enemy.LocalPosition().x;
    // Lanes are 300 apart: a change takes 60 or 120 frames at 5 a frame, the interval 10.
    const int effects = StepCountingEffects(40);
    EXPECT_TRUE(mover.IsMove());
    EXPECT_FLOAT_EQ(enemy.LocalPosition().x, x);
    EXPECT_FLOAT_EQ(Status(enemy).NormalizedAttackWaitTime, 0.999f);
    EXPECT_EQ(effects, 0);
    // 2 + 40 + 90 = 132 frames, past the longest change of 120.
    test.Step(90);
    EXPECT_FALSE(mover.IsMove());
    // The target may be lane 2 or 3, so the height is compared with the lane the enemy is in now,
    // within one frame's move of 5.
    EXPECT_NEAR(enemy.LocalPosition().y, PanelGroup::getPanelLineLocalY(PanelGroup::GetLineNo(enemy)), 5);
}

TEST_F(EnemyWalk, AStandingEnemysLaneChangeTryPasses) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(200, 1, 0);
    auto& mover = enemy.AddComponent<EnemyActionLineMoveByDot>();
    mover.Setup(0, 0, 100);
    test.Step(5);
    EXPECT_FALSE(mover.IsMove());
    // The log line proves that a change was tried and passed over, rather than not yet due.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Enemy line move pass!!"), logged.end());
}

TEST_F(EnemyWalk, AZeroIntervalCountsTheGaugeAsFull) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(400, 2, -30, 0);
    Status(enemy).SetAttackType(2);
    EXPECT_EQ(StepCountingEffects(40), 9);
}

TEST_F(EnemyWalk, AfterADefeatWalkersStand) {
    if (IsSkipped()) return;
    engine::Object& battle = test.Create("Battle");
    auto& view = battle.AddComponent<Battle>();
    engine::Object& enemy = Walker(450, 2);
    test.Step(3);
    view.EnterFailed();
    // One frame for the defeat to take effect before the moves are measured.
    test.Step();
    for (float move : Moves(enemy, 5)) EXPECT_EQ(move, 0);
}

struct EnemyDefeatRow {
    const char* name;
    bool inLaterInterval;
    int effects;
};

class EnemyDefeatStopped : public EnemyWalk, public testing::WithParamInterface<EnemyDefeatRow> {};

// An attack hits the lane's three panels at each of the section's three attack lines: 9 effects. Ten
// seconds would hold four attacks at an interval of 1 s.
TEST_P(EnemyDefeatStopped, CompletesItsFirstWaitAndAttacksOnceMoreButStaysInALaterInterval) {
    if (IsSkipped()) return;
    const EnemyDefeatRow& row = GetParam();
    auto& view = test.Create("Battle").AddComponent<Battle>();
    engine::Object& enemy = Walker(500, 2, 0, 1.0f);
    Status(enemy).SetAttackType(2);
    Action(enemy).SetFrontLine(true);
    if (row.inLaterInterval) {
        int effects = 0;
        // Stops once the first attack has shown its 9 effects and the gauge has started to rise
        // again, which is the inside of a later interval.
        for (int frame = 0; frame < 200 && (effects < 9 || Status(enemy).NormalizedAttackWaitTime == 0); ++frame)
            effects += StepCountingEffects(1);
        ASSERT_EQ(effects, 9);
    } else {
        // 0.15 s into a first wait of 1 s.
        test.Step(3);
    }
    const float gauge = Status(enemy).NormalizedAttackWaitTime;
    view.EnterFailed();
    EXPECT_EQ(StepCountingEffects(200), row.effects) << row.name;
    // In a later interval the gauge freezes where it was. In the first wait it fills, the attack
    // uses it up, and it then stays at 0.
    const float expected = row.inLaterInterval ? gauge : 0;
    EXPECT_EQ(Status(enemy).NormalizedAttackWaitTime, expected) << "the gauge never fills after the defeat";
    EXPECT_NE(enemy.GetComponent<CharacterBodyBehaviour>()->getMotionName(), "atk");
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDefeatStopped,
                         testing::Values(EnemyDefeatRow{"in the first wait", false, 9},
                                         EnemyDefeatRow{"in the interval after an attack", true, 0}));

TEST_F(EnemyWalk, AnEnemyLeftOfMinus800IsDestroyedWhileItsRoutinesRun) {
    if (IsSkipped()) return;
    const engine::Ref<engine::Object> enemy(Walker(-790, 2));
    // At 5 a frame two frames bring it to -800 at most, which is not yet left of the limit; the
    // next steps pass it.
    test.Step(2);
    EXPECT_TRUE(enemy);
    test.Step(2);
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyWalk, TheLastWaveEntersFrom14To6AFrameThenWalks) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(900, 2);
    Action(enemy).IsLastWave = true;
    std::vector<float> moves = Moves(enemy, 20);
    // Drops the frames before the entrance starts, so the comparison does not depend on when that
    // is.
    moves.erase(moves.begin(), std::find_if(moves.begin(), moves.end(), [](float move) { return move != 0; }));
    // Nine entrance moves, one idle frame and two of the walk; a shorter list would be padded with
    // zeros and fail the comparison.
    moves.resize(12);
    // The walk that takes over joins the routines a frame later.
    EXPECT_EQ(moves, (std::vector<float>{-14, -13, -12, -11, -10, -9, -8, -7, -6, 0, -5, -5}));
}

TEST_F(EnemyWalk, WithIgnoreAttackDamageTheSectionPlaysButTheMarksStayAndNothingLands) {
    if (IsSkipped()) return;
    engine::Object& enemy = Walker(400, 2, 0);
    Status(enemy).SetAttackType(2);
    Action(enemy).SetFrontLine(true);
    Action(enemy).IsIgnoreAttackDamage = true;
    EXPECT_EQ(StepCountingEffects(40), 0);
    // One mark on each of the row's three panels, still there after the attack has played.
    EXPECT_EQ(Dangers(), 3u);
}

struct EnemyStopRow {
    int32_t actionId;
    float lineX;  // the stop line's world x; the enemy stops where its left edge meets it
    bool farLine;  // ids 7 and 8: only once x + half the width is below 498
};

class EnemyStopLine : public EnemyWalk, public testing::WithParamInterface<EnemyStopRow> {};

TEST_P(EnemyStopLine, StopsAtItsOwnLineAndWalksOnAtDefaultSpeedWhenTheContactEnds) {
    if (IsSkipped()) return;
    const EnemyStopRow& row = GetParam();
    // Right of the members, who would block the enemy; the two far lines left of the others.
    StopLine(FrontLineCollider::ObjectName, 520);
    // Line100 to Line400 stand at 560, 600, 640 and 680, so an enemy from 900 meets the highest
    // first; id 0 must walk through all four to stop at 520.
    for (int line = 1; line <= 4; ++line) StopLine("Line" + std::to_string(line * 100), 520 + 40.0f * line);
    StopLine("Line500", 440);
    StopLine("Line600", 480);
    engine::Object& enemy = Walker(900, 2);
    Action(enemy).ActionId = row.actionId;
    const float half = enemy.GetComponent<engine::BoxCollider2D>()->Size().x / 2;
    // Enough for 500 units at 5 a frame, so an enemy that no line stopped would be at about 400.
    test.Step(100);
    EXPECT_TRUE(Action(enemy).FrontLine()) << row.actionId;
    EXPECT_EQ(Action(enemy).SpeedX(), 0);
    const float x = enemy.LocalPosition().x;
    if (row.farLine) {
        EXPECT_LT(x + half, 498);
        // A frame's step of 5 can overshoot the limit, plus 1 to spare: the right edge ends
        // between 492 and 498.
        EXPECT_GT(x + half, 498 - 6);
    } else {
        // The left edge stops at the line's right edge, with the same allowance; for id 3 and its
        // line at 560 that is 558 to 564.
        EXPECT_LE(x - half, row.lineX + 4);
        EXPECT_GE(x - half, row.lineX + 4 - 6);
    }
    // The line goes away: the contact ends and the speed returns.
    for (const char* name : {"FlontLine", "Line100", "Line200", "Line300", "Line400", "Line500", "Line600"})
        test.runtime.Find(name)->SetPosition({-5000, -320, 0});
    test.Step(2);
    EXPECT_FALSE(Action(enemy).FrontLine());
    EXPECT_FLOAT_EQ(Action(enemy).SpeedX(), Action(enemy).DefaultSpeed());
}

INSTANTIATE_TEST_SUITE_P(ActionIds, EnemyStopLine,
                         testing::Values(EnemyStopRow{0, 520, false}, EnemyStopRow{1, 520, false},
                                         EnemyStopRow{3, 560, false}, EnemyStopRow{5, 640, false},
                                         EnemyStopRow{6, 680, false}, EnemyStopRow{7, 440, true},
                                         EnemyStopRow{8, 480, true}));

}  // namespace
