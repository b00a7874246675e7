#pragma once
// The friend calls of the game protocol over a user's follow state: the lists and their pages, follow,
// unfollow and follower removal, the search by id, and the profile's name and comment. The other
// players are those of the "friend/list" fixture; a user's follow state starts as the fixture lists it.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class FriendRules {
public:
    static constexpr std::int32_t BanWord = 13;
    static constexpr std::int32_t IllegalRequest = 302;
    static constexpr std::int32_t FollowOver = 400;
    static constexpr std::int32_t AlreadyFollow = 402;
    static constexpr std::int32_t AlreadyUnfollow = 403;
    static constexpr std::int32_t AlreadyUnfollower = 404;
    static constexpr std::int32_t UndefinedUser = 405;
    static constexpr std::int32_t NotSearchMyself = 406;

    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says; `players` is the "friend/list"
    /// fixture (lists of player records under the client's list names). Every record answered carries
    /// the user's present `FriendStatus` with that player (1 followed, 2 following the user, 3 both).
    /// - "friend/list" {limit, offset, target}: per flag of the target, `limit` records from `offset`:
    ///   1 "FollowListOrderFollowTime" (the latest follow first), 2 "FollowListOrderLoginAt" (the latest
    ///   login first), 4 "FollowerListOrderFollowerTime", 8 "FollowerListOrderLoginAt", 16
    ///   "RecommendList" (the fixture's); always "FollowCount" and "FollowerCount";
    /// - "friend/follow" {SearchId}: 405 for a player not known, 402 when followed already, 400 when the
    ///   user follows "max_follow_cnt" of "UserMaster" already;
    /// - "friend/unFollow" {SearchId}: 403 when not followed; "friend/unFollower" {SearchId}: 404 when
    ///   the player does not follow the user; the three answer the new counts;
    /// - "friend/search" {SearchId}: "FriendDetail", 406 for the user's own id, 405 for one not known;
    /// - "user/update" {Name, Comment}: 13 for a blank name or a text holding one of `banWords`;
    ///   otherwise both are stored and "UserMaster" is answered.
    /// A refused call fails with its code in `refusal` and leaves the state as it was.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const nlohmann::json& players,
                                                 const std::vector<std::string>& banWords, nlohmann::json& state,
                                                 std::int32_t* refusal);

    /// The "FriendMaster" of a player of the fixture, by search id.
    static std::optional<nlohmann::json> Player(const nlohmann::json& players, std::int64_t searchId);
    /// Whether the user follows the player, and how many players the user follows.
    static bool Follows(const nlohmann::json& players, const nlohmann::json& state, std::int64_t searchId);
    static std::size_t FollowCount(const nlohmann::json& players, const nlohmann::json& state);
};

}  // namespace devserver
