#include "script/DeleteCondition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tags = std::vector<GameEventTag>;

TEST(DeleteCondition, MatchesWhenEveryTagIsInTheListWhateverItsOrderAndExtras) {
    const DeleteCondition condition = DeleteCondition(GameEventTag::Damage).And(GameEventTag::Player);
    EXPECT_TRUE(condition.isMatch(Tags{GameEventTag::Attack, GameEventTag::Player, GameEventTag::Damage}));
    EXPECT_FALSE(condition.isMatch(Tags{GameEventTag::Damage}));
    EXPECT_FALSE(condition.isMatch(Tags{}));
}

TEST(DeleteCondition, AndDropsATagHeldAlready) {
    DeleteCondition condition(GameEventTag::Damage);
    condition.And(GameEventTag::Player).And(GameEventTag::Damage);
    // Held once, so a list with Damage once still matches, and one without Player does not.
    EXPECT_TRUE(condition.isMatch(Tags{GameEventTag::Player, GameEventTag::Damage}));
    EXPECT_FALSE(condition.isMatch(Tags{GameEventTag::Damage, GameEventTag::Damage}));
}

TEST(DeleteCondition, TakesTagsThatAreNotNamed) {
    const auto section = static_cast<GameEventTag>(static_cast<uint32_t>(GameEventTag::TagActionScript) + 3);
    EXPECT_TRUE(DeleteCondition(section).isMatch(Tags{GameEventTag::Debug, section}));
}

}  // namespace
