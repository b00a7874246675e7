/*
 * Checks that the stored battle speed is read back within 1 to 2, and as 1 when nothing is stored.
 */
#include "battle/flow/BattleSystemSpeed.h"

#include "state/PlayerCaches.h"

#include <gtest/gtest.h>

namespace {

struct SpeedCase {
    int32_t stored;
    float speed;
};

class BattleSystemSpeedClamp : public testing::TestWithParam<SpeedCase> {
protected:
    void SetUp() override { PlayerCaches::Reset(); }
    void TearDown() override { PlayerCaches::Reset(); }
};

TEST_P(BattleSystemSpeedClamp, KeepsTheStoredSpeedBetweenOneAndTwo) {
    // Whole numbers go in and a float comes out: 0 and -3 are raised to 1, while 3 and INT32_MAX
    // are lowered to 2.
    PlayerCaches::SetInt("BattleSystemSpeed", GetParam().stored);
    EXPECT_EQ(StoredBattleSystemSpeed(), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Stored, BattleSystemSpeedClamp,
                         testing::Values(SpeedCase{1, 1}, SpeedCase{2, 2}, SpeedCase{0, 1}, SpeedCase{-3, 1},
                                         SpeedCase{3, 2}, SpeedCase{INT32_MAX, 2}));

TEST(BattleSystemSpeed, DefaultsToOneWhenNothingIsStored) {
    PlayerCaches::Reset();
    EXPECT_EQ(StoredBattleSystemSpeed(), 1);
}

}  // namespace
