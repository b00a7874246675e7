// Prisms: their launch on the battle scene, the prism vacuum's pull, its arrival test and the gauge.

#include "BattleSceneFixture.h"

#include "battle/flow/Prism.h"
#include "battle/flow/PrismVacuum.h"
#include "battle/rules/BattleRandom.h"
#include "engine/Object.h"
#include "state/session/TemporaryBattleData.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using battle_flow_testing::BattleSceneTest;

class PrismOnTheBattle : public BattleSceneTest {
protected:
    void TearDown() override {
        // The scripted source is a local of the test body and is gone by now, so the random source
        // is reset before the scene is torn down.
        BattleRandom::Reset();
        BattleSceneTest::TearDown();
    }
    bool Reach(Battle::Status status) {
        // Before a battle instance exists this is simply not reached yet, so the wait can begin at
        // any time.
        return StepUntil([status] { return Battle::Instance() && Battle::Instance()->State() == status; });
    }
};

TEST_F(PrismOnTheBattle, AGeneratedPrismShootsUpRightUnderTheDropsAndIsRegistered) {
    ASSERT_NE(EnterBattle(), nullptr);
    testing_support::ScriptedRandomSource random;
    // Each entry is a range and the value drawn from it, in the order of the draws: 750 from 600
    // to 800 becomes the horizontal speed, 120 from 100 to 200 the vertical. The script is put to
    // use after the battle is entered, so draws made during entry do not consume it.
    random.Float(600, 800, 750).Float(100, 200, 120);
    BattleRandom::Use(&random);
    Prism* prism = Prism::Generate({100, -50}, 12.5f);
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->GetObject().Parent(), Find("CanvasUI/Drops"));
    EXPECT_EQ(prism->GetObject().LocalPosition(), (engine::Vector3{100, -50, 0}));
    EXPECT_EQ(prism->Velocity(), (engine::Vector3{750, 120, 0}));
    EXPECT_EQ(prism->Point(), 12.5f);
    EXPECT_EQ(prism->AerodynamicDrag, 0.02f);
    auto* vacuum = Find(Prism::VacuumName)->GetComponent<PrismVacuum>();
    ASSERT_EQ(vacuum->m_PrismList.size(), 1u);
    EXPECT_EQ(vacuum->m_PrismList[0].Get(), prism);
}

TEST_F(PrismOnTheBattle, APrismInFlightHoldsTheClearUntilTheGaugeTakesItsPoints) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(Reach(Battle::Status::Battle));
    // 290 and the prism's 30 points would make 320, so the expected 300 shows that the surplus is
    // cut off.
    TemporaryData::BattleData().SetPrism(290);
    Prism* prism = Prism::Generate({0, -100}, 30);
    ASSERT_NE(prism, nullptr);
    // The reference turns empty when the prism is destroyed, which a plain pointer could not show.
    engine::Ref<Prism> flying(*prism);
    test.Step(5);
    EXPECT_EQ(Battle::Instance()->State(), Battle::Status::Battle);
    ASSERT_TRUE(StepUntil([&] { return !flying; }, 300));
    EXPECT_EQ(TemporaryData::BattleData().Prism(), 300) << "the gauge stops at its top";
    // Three steps at most, so the clear has to follow closely once the prism is gone.
    EXPECT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Clear; }, 3));
}

/// A vacuum at the origin and still prisms around it.
class PrismVacuumTest : public testing::Test {
protected:
    void SetUp() override {
        TimeUtil::Reset();
        TemporaryData::Reset();
        vacuum = &test.Create(Prism::VacuumName).AddComponent<PrismVacuum>();
    }
    void TearDown() override { TemporaryData::Reset(); }
    // Builds the prism by hand instead of through Generate, so no random launch speed is drawn and
    // the vacuum must be told of it here.
    Prism& Place(engine::Vector3 at) {
        engine::Object& object = test.Create("Prism");
        object.SetLocalPosition(at);
        auto& prism = object.AddComponent<Prism>();
        vacuum->AddPrism(prism);
        return prism;
    }

    testing_support::TestRuntime test;
    PrismVacuum* vacuum = nullptr;
};

struct PrismArrivalCase {
    const char* name;
    engine::Vector3 at;
    bool counted;
};

class PrismVacuumArrival : public PrismVacuumTest, public testing::WithParamInterface<PrismArrivalCase> {};

TEST_P(PrismVacuumArrival, TakesOnlyAPrismPassingToItsUpperLeft) {
    // The vacuum stands at the origin, so each place is also the offset from it. Both comparisons
    // are strict: {-30, 30} is taken, while {-30, 0} and {0, 30}, which lie level with it or at
    // its x, are not.
    engine::Ref<Prism> prism(Place(GetParam().at));
    test.Step();
    EXPECT_EQ(!prism, GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Places, PrismVacuumArrival,
                         testing::Values(PrismArrivalCase{"UpperLeft", {-30, 30, 0}, true},
                                         PrismArrivalCase{"Level", {-30, 0, 0}, false},
                                         PrismArrivalCase{"Below", {-30, -30, 0}, false},
                                         PrismArrivalCase{"AtItsX", {0, 30, 0}, false},
                                         PrismArrivalCase{"Right", {30, 30, 0}, false}),
                         [](const testing::TestParamInfo<PrismArrivalCase>& info) { return std::string(info.param.name); });

TEST_F(PrismVacuumTest, ADestroyedPrismLeavesTheListAtTheNextStep) {
    // This place is to the lower right, where the arrival test does not take a prism, so the
    // destruction alone must empty the list.
    Prism& gone = Place({300, -300, 0});
    test.runtime.Destroy(gone.GetObject());
    test.Step(2);
    EXPECT_TRUE(vacuum->m_PrismList.empty());
}

TEST_F(PrismVacuumTest, PullsTheHorizontalAtOnceAndTheVerticalByTheFlownTime) {
    Prism& prism = Place({300, -300, 0});
    test.Step();
    // The prism starts at x 300, right of the vacuum, so the pull is negative and must pass 40
    // within a single step.
    EXPECT_LT(prism.Velocity().x, -40);
    EXPECT_EQ(prism.Velocity().y, 0) << "the vertical pull waits for the flight time";
    test.Step();
    // The vacuum lies above y -300, so the pull is upward; after two steps it has begun but stays
    // below 2.
    EXPECT_GT(prism.Velocity().y, 0);
    EXPECT_LT(prism.Velocity().y, 2);
}

}  // namespace
