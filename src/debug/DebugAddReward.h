#pragma once
// A request body for granting rewards in development. No request sends it and no server answers it.

#include <cstdint>
#include <string>
#include <vector>

struct DebugAddReward {
    std::string reward_type;
    std::vector<int32_t> reward_ids;

    /// {"reward_type": text, "reward_ids": [integers]}.
    std::string ToJson() const;
};
