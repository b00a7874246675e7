/*
 * Builds reward and possession records as the server's answers carry them, with numbers turned
 * into text, so that tests can write plain integers. Functions for possessions give the rows a
 * reward may hold or an answer may list, and callers change single fields afterwards. A gem
 * balance that registers itself records the amounts that reach it.
 */
#pragma once
// Reward rows of answers, built the way the server sends them, and a gem balance that records what the
// rewards set.

#include "net/RewardRecords.h"
#include "state/GemBalance.h"

#include <optional>
#include <string>
#include <vector>

namespace reward_rows {

// Leaves the nested possession rows unset; a caller that wants one delivered fills it in, and sets
// is_new to True where that matters.
inline net::wire::Reward Reward(const std::string& type, int32_t rewardId, int32_t number) {
    net::wire::Reward row;
    row.id = "1";
    row.reward_type = type;
    row.reward_id = std::to_string(rewardId);
    row.reward_num = std::to_string(number);
    row.is_new = "False";
    return row;
}
// Filled by position, so the values must keep the order in which the record declares its fields.
// The first is the id of the owned row, the second the master id.
inline net::wire::UserItem Item(int32_t userId, int32_t itemId, int32_t number) {
    return {std::to_string(userId), std::to_string(itemId), std::to_string(number)};
}
inline net::wire::UserMaterial Material(int32_t userId, int32_t materialId, int32_t number) {
    return {std::to_string(userId), std::to_string(materialId), std::to_string(number)};
}
inline net::wire::UserEquipment Equipment(int32_t userId, int32_t equipmentId) {
    return {std::to_string(userId), std::to_string(equipmentId), "0", "0", "1", "1", "0", "0"};
}
// Fields not named here keep their defaults, extend_attack among them.
inline net::wire::UserCharacter Character(int32_t userId, int32_t charaId) {
    net::wire::UserCharacter row;
    row.id = std::to_string(userId);
    row.chara_id = std::to_string(charaId);
    row.level = "1";
    row.experience = "0";
    row.awakening_cnt = "1";
    row.extend_active_skill_1_cnt = "0";
    row.extend_active_skill_2_cnt = "0";
    return row;
}
inline net::wire::UserElementStone Stone(int32_t userId, int32_t stoneId) {
    return {std::to_string(userId), std::to_string(stoneId), "1", "1", "0", "0", "0"};
}
// The record wants the present id before the type, the reverse of the parameters here. Without an
// expireTime the present is sent with no expiry.
inline net::wire::UserPresent Present(int32_t id, const std::string& type, int32_t presentId, int32_t number,
                                      net::wire::Text expireTime = std::nullopt) {
    return {std::to_string(id), std::to_string(presentId), type, std::to_string(number), "gift", std::move(expireTime),
            "2026-12-01 00:00:00", std::nullopt};
}
inline net::wire::UserVirtualMoneySummary Gems(int32_t freeAmount) {
    return {"1", "1", "0", "0", std::to_string(freeAmount)};
}

/// Registered while it lives.
struct RecordingGemBalance : GemBalance {
    RecordingGemBalance() { SetGemBalance(this); }
    // Clears the registration instead of restoring an earlier one, so only one of these should
    // live at a time.
    ~RecordingGemBalance() override { SetGemBalance(nullptr); }
    // Keeps each amount in call order, so a test can tell one call from several.
    void SetFreeGems(int32_t amount) override { freeGemsSet.push_back(amount); }
    std::vector<int32_t> freeGemsSet;
};

}  // namespace reward_rows
