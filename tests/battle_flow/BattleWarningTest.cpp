/*
 * Measures a battle's warning in frames: when its overlay comes and goes, when the action in its
 * middle and the one at its end run, and which state the battle is in at each point. The tests
 * start the warning as soon as the fight begins, since the empty field would clear one frame
 * later. A shared frame counter, raised before each step, lets the callbacks note the frame in
 * which they run.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/WarningEffect.h"

#include <gtest/gtest.h>

namespace {

using battle_flow_testing::BattleSceneTest;
using Status = Battle::Status;

/// The battle's warning on a frame counter, started once the fight has begun and before its first
/// clear test (which, with every test at its default, clears at once).
class BattleWarning : public BattleSceneTest {
protected:
    Battle* Fighting() {
        if (!EnterBattle()) return nullptr;
        if (!StepUntil([] { return Battle::Instance()->State() == Status::Battle; })) return nullptr;
        return Battle::Instance();
    }
    WarningEffect* Effect() const {
        return Battle::Instance()->GetObject().GetComponentInChildren<WarningEffect>(true);
    }
    /// Steps until the condition holds, noting the frames at which the overlay came and went and the
    /// state at each of them.
    bool StepCounting(const std::function<bool()>& condition) {
        WarningEffect* effect = Effect();
        // The condition is checked before each step, and the frame budget ends the loop if it
        // never holds. The yield gives other threads a turn between frames.
        for (testing_support::FrameBudget budget(LoadFrames); budget.Next() && !condition();) {
            ++frame;
            test.Step();
            std::this_thread::yield();
            // Only the first appearance and the first disappearance are noted, and the fields keep
            // their values over several calls.
            if (effect->IsShowing() && shownAt < 0) shownAt = frame;
            if (!effect->IsShowing() && shownAt >= 0 && goneAt < 0) {
                goneAt = frame;
                stateWhenGone = Battle::Instance()->State();
            }
        }
        return condition();
    }

    int frame = 0;
    int shownAt = -1;
    int goneAt = -1;
    Status stateWhenGone = Status::FadeIn;
};

TEST_F(BattleWarning, HoldsTheBattleInWarningUntilItsEndThenFightsOn) {
    Battle* battle = Fighting();
    ASSERT_NE(battle, nullptr);
    // -1 stands for not yet run, which is what the loop below waits on.
    int time100At = -1, endAt = -1;
    Status stateAtTime100 = Status::FadeIn;
    battle->StartWarningEffect([&] { endAt = frame; }, [&] {
        time100At = frame;
        stateAtTime100 = battle->State();
    });
    EXPECT_EQ(battle->State(), Status::Warning);
    ASSERT_TRUE(StepCounting([&] { return endAt >= 0; }));
    EXPECT_EQ(stateAtTime100, Status::Warning);
    EXPECT_NEAR(time100At - shownAt, 63, 1) << "Wait(2) after the overlay";
    EXPECT_NEAR(endAt - time100At, 32, 1) << "Wait(1) more";
    EXPECT_LT(goneAt, endAt) << "the sample overlay reaches \"End\" first";
    EXPECT_EQ(stateWhenGone, Status::Warning);
    EXPECT_EQ(battle->State(), Status::Battle);
    test.Step();
    EXPECT_EQ(battle->State(), Status::Clear) << "the tests run again";
}

TEST_F(BattleWarning, ASecondWarningReplacesTheStoredEndAction) {
    Battle* battle = Fighting();
    ASSERT_NE(battle, nullptr);
    int firstEnds = 0, secondEnds = 0, firstHundreds = 0, secondHundreds = 0;
    battle->StartWarningEffect([&] { ++firstEnds; }, [&] { ++firstHundreds; });
    // The second warning must start while the overlay of the first is showing; that is the case in
    // which its middle action is dropped but its end action is kept.
    ASSERT_TRUE(StepCounting([&] { return shownAt >= 0; }));
    battle->StartWarningEffect([&] { ++secondEnds; }, [&] { ++secondHundreds; });
    ASSERT_TRUE(StepCounting([&] { return battle->State() != Status::Warning; }));
    // Extra frames, so that a late or repeated call of any action would still be counted.
    test.Step(30);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(firstHundreds, 1) << "the effect ignores a play while its overlay shows";
    EXPECT_EQ(secondHundreds, 0);
}

}  // namespace
