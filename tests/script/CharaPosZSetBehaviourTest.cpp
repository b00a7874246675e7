/*
 * Checks, one case per row, that a frame step rewrites an object's local z from its world height:
 * a tenth of the height, plus OffsetZ, plus 0.1 when the battle enemy port reports a front line
 * enemy. The fixture installs its own port before each test and clears it afterwards, so the
 * global pointer does not outlive the fixture.
 */
#include "script/CharaPosZSetBehaviour.h"

#include "script/BattleEnemyPort.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FrontLine final : BattleEnemyPort {
    bool IsFrontLineEnemy(const engine::Object& object) const override { return object.Name() == "front"; }
};

struct DepthCase {
    const char* what;
    const char* name;
    float parentY, y, offset, z;
    friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.what; }
};

struct CharaPosZSetBehaviourTest : testing::TestWithParam<DepthCase> {
    void SetUp() override { SetBattleEnemyPort(&enemies); }
    void TearDown() override { SetBattleEnemyPort(nullptr); }
    FrontLine enemies;
    testing_support::TestRuntime test;
};

TEST_P(CharaPosZSetBehaviourTest, HigherObjectsLieDeeperAndFrontLineEnemiesDeeperStill) {
    const DepthCase& c = GetParam();
    engine::Object& lane = test.Create("lane");
    lane.SetLocalPosition({0, c.parentY, 0});
    engine::Object& object = test.Create(c.name, &lane);
    // The starting z of 50 has to be replaced, while x and y must come through unchanged.
    object.SetLocalPosition({7, c.y, 50});
    object.AddComponent<CharaPosZSetBehaviour>().OffsetZ = c.offset;
    test.Step();
    EXPECT_NEAR(object.LocalPosition().z, c.z, 1e-5);
    EXPECT_EQ(object.LocalPosition().x, 7);
    EXPECT_EQ(object.LocalPosition().y, c.y);
}

// With the lane at 10 and the object at 3 the world height is 13, which gives 1.3; a height of -20
// with offset 105 gives -2 + 105 = 103.
INSTANTIATE_TEST_SUITE_P(EdgeCases, CharaPosZSetBehaviourTest,
                         testing::Values(DepthCase{"at height three", "enemy", 0, 3, 0, 0.3f},
                                         DepthCase{"a front line enemy", "front", 0, 3, 0, 0.4f},
                                         DepthCase{"the world height counts", "enemy", 10, 3, 0, 1.3f},
                                         DepthCase{"with an offset", "enemy", 0, -20, 105, 103}),
                         testing_support::NameFromWhat{});

}  // namespace
