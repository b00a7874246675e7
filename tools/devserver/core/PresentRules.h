#pragma once
// The present calls of the game protocol over a user's state: the box's pages, its counts and the
// receive that grants what the presents hold, once each.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devserver {

class PresentRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;
    /// The held count of an item or material that a present may not pass.
    static constexpr std::int64_t HoldingCap = 99999;

    static bool Serves(std::string_view path);
    /// The payload of the call over the presents of "UserData.UserPresentList" (rows as the client reads
    /// them, an empty or missing "expire_time" for none), the state changed as the call says:
    /// - "present/list" {limit, offset, target}: target 1 the presents without expiry, 2 those with one,
    ///   in the box's order, `limit` of them from `offset`, as "UserPresentList";
    /// - "present/badge": "Extra.PresentBadge" {all, limit_less, limited} of the presents not expired;
    /// - "present/receive" {Ids}: per id in order: one received before grants nothing and answers the
    ///   rewards recorded then, and one found expired before goes to "ExpiredIdList" again; an expired one
    ///   leaves the box and goes to "ExpiredIdList"; an item or material that would pass HoldingCap stays
    ///   and is answered as a reward carrying its present ("UserPresent"); any other is granted ("UserItem", "UserMaterial" with the new total; other kinds
    ///   with no record), leaves the box and its rewards are recorded. An unknown id is passed over.
    /// Fails, the state untouched, for a body it cannot read.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body,
                                                 std::chrono::system_clock::time_point now, nlohmann::json& state);
    /// Appends a present to the user's box with the next free id: type, master id, number, expiry text
    /// (empty for none) and reason text.
    static nlohmann::json GivePresent(nlohmann::json& state, std::int32_t type, std::int32_t id, std::int32_t number,
                                      const std::string& expireTime, const std::string& text,
                                      std::chrono::system_clock::time_point now);
};

}  // namespace devserver
