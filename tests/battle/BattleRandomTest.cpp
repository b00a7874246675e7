// The battle's one source of draws: the runtime's shared generator, or the source a test installs.

#include "battle/rules/BattleRandom.h"

#include "engine/Random.h"
#include "support/ScriptedRandomSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Both generators start at seed 77 and are drawn in step, so an extra or missing draw inside Range
// would shift the later comparisons. The float draw comes after the twenty integer ones and checks
// that position too.
TEST(BattleRandom, DrawsFromTheCurrentRuntimesGeneratorAsSeeded) {
    testing_support::TestRuntime test;
    test.runtime.GetRandom().Seed(77);
    engine::Random expected(77);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BattleRandom::Range(-5, 500), expected.Range(-5, 500));
    EXPECT_EQ(BattleRandom::Range(0.0f, 2.0f), expected.Range(0.0f, 2.0f));
    EXPECT_EQ(&BattleRandom::Source(), &test.runtime.GetRandom());
}

TEST(BattleRandom, ABattlesStartGoesBackToTheRunsSeedWhateverWasDrawnBefore) {
    testing_support::TestRuntime test;
    test.runtime.GetRandom().Seed(77);
    for (int draws : {0, 3, 40}) {
        // These draws only move the shared generator along. After 0, 3 or 40 of them BeginBattle
        // has to give the first values of seed 77 again.
        for (int i = 0; i < draws; ++i) BattleRandom::Range(0, 1000);
        BattleRandom::BeginBattle();
        engine::Random fresh(77);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(BattleRandom::Range(-5, 500), fresh.Range(-5, 500)) << draws;
    }
}

TEST(BattleRandom, AnInstalledSourceAnswersUntilItIsTakenBack) {
    testing_support::TestRuntime test;
    testing_support::ScriptedRandomSource scripted;
    scripted.Int(0, 100, 42).Float(1.0f, 3.0f, 2.5f);
    BattleRandom::Use(&scripted);
    EXPECT_EQ(BattleRandom::Range(0, 100), 42);
    EXPECT_EQ(BattleRandom::Range(1.0f, 3.0f), 2.5f);
    // Has to run before scripted leaves scope, because Use was given its address.
    BattleRandom::Reset();
    EXPECT_EQ(&BattleRandom::Source(), &test.runtime.GetRandom());
}

// No TestRuntime is created here. The integer upper bound is exclusive, so Range(3, 6) gives 3, 4
// or 5, and the empty range 9 to 9 gives its lower bound.
TEST(BattleRandom, WithoutARuntimeTheDrawsStayInRange) {
    for (int i = 0; i < 50; ++i) {
        const int32_t draw = BattleRandom::Range(3, 6);
        EXPECT_GE(draw, 3);
        EXPECT_LT(draw, 6);
    }
    EXPECT_EQ(BattleRandom::Range(9, 9), 9);
}

}  // namespace
