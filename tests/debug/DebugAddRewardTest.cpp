// The reward-granting record's body: its two fields as JSON keys.
#include "debug/DebugAddReward.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(DebugAddReward, ItsBodyHoldsTheTypeAsTextAndTheIdsAsIntegers) {
    const DebugAddReward reward{"character", {10001, -2}};
    const auto body = nlohmann::json::parse(reward.ToJson());
    EXPECT_EQ(body, (nlohmann::json{{"reward_type", "character"}, {"reward_ids", {10001, -2}}}));
    EXPECT_EQ(nlohmann::json::parse(DebugAddReward{}.ToJson()), (nlohmann::json{{"reward_type", ""}, {"reward_ids", nlohmann::json::array()}}));
}

}  // namespace
