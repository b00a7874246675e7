/*
 * Serializes the reward request as compact JSON, replacing invalid UTF-8 rather than throwing.
 */
#include "debug/DebugAddReward.h"

#include <nlohmann/json.hpp>

std::string DebugAddReward::ToJson() const {
    return nlohmann::json{{"reward_type", reward_type}, {"reward_ids", reward_ids}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
