#pragma once
// The present calls of the game protocol over a user's state: the box's pages, its counts and the
// receive that grants what the presents hold, once each.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devserver {

class EnhancementTables;

class PresentRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;
    static bool Serves(std::string_view path);
    /// The payload of the call over the presents of "UserData.UserPresentList" (rows as the client reads
    /// them, an empty or missing "expire_time" for none), the state changed as the call says:
    /// - "present/list" {limit, offset, target}: target 1 the presents without expiry, 2 those with one,
    ///   in the box's order, `limit` of them from `offset`, as "UserPresentList";
    /// - "present/badge": "Extra.PresentBadge" {all, limit_less, limited} of the presents not expired;
    /// - "present/receive" {Ids}: per id of a present in the box, in order: an expired one leaves the box
    ///   and goes to "ExpiredIdList"; one that would pass a holding cap (RewardGrant::PassesCap) stays and
    ///   is answered as a reward carrying its present ("UserPresent"); any other of a present kind is
    ///   granted (RewardGrant::Give, a paid gem present raising the balance it was given with), leaves
    ///   the box and is answered in "RewardList". An id not in the box (unknown, received or found
    ///   expired before) and a present of no present kind are passed over.
    /// Fails, the state untouched, for a body it cannot read.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                                 std::chrono::system_clock::time_point now, nlohmann::json& state);
    /// Appends a present to the user's box with the next id of the one numbering of every present, never
    /// given before: type, master id, number, expiry text (empty for none) and reason text. A paid gem
    /// present names the balance its receipt raises (RewardGrant::ApplePaid or AndroidPaid).
    static nlohmann::json GivePresent(nlohmann::json& state, std::int32_t type, std::int32_t id, std::int32_t number,
                                      const std::string& expireTime, const std::string& text,
                                      std::chrono::system_clock::time_point now, const std::string& paidBalance = "");
};

}  // namespace devserver
