#pragma once
// The challenge calls of the game protocol over scripted challenges and a user's state: the pages of a
// target code, the receive that grants a cleared challenge's reward once and the title a user wears.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devserver {

class EnhancementTables;

class ChallengeRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;

    static bool Serves(std::string_view path);
    /// The category (1 to 6) a target code lists and whether it is the code of the cleared ones; category
    /// 0 for a code of none.
    struct Target {
        std::int32_t category = 0;
        bool cleared = false;
    };
    static Target TargetOf(std::int64_t code);

    /// The payload of the call. `challenges` is {"Categories": {"<category>": [challenge rows]}}, the
    /// rows as the client reads them and optionally with the server's own members "box" (the reward goes
    /// into the present box, the text its expiry, empty for none) and "equips" (true: receiving it makes
    /// it the worn title). A row is cleared when its "record_numerator" reaches a "record_cnt" above 0.
    /// - "challenge/list" {limit, offset, target}: the rows of the target's category, those not received
    ///   for a not-cleared code, those cleared or received for a cleared code, `limit` of them from
    ///   `offset` as "ChallengeList", all of them counted in "ListItemCount";
    /// - "challenge/receive" {ChallengeIds, limit, offset, target}: per id in order, a cleared one not
    ///   received before grants its reward, into the box ("UserPresent") for a row that says so and by
    ///   the one grant otherwise (RewardGrant::GiveOrSend, the box's text the challenge's name), and is
    ///   recorded; one received before, an unknown or not cleared one and one whose reward is of no
    ///   present kind are passed over. "RewardList", the worn "Challenge" when
    ///   a received row equips, and the page of the request as for "challenge/list";
    /// - "challenge/equip" {ChallengeId}: a cleared or received challenge becomes "UserData.Challenge",
    ///   answered as "Challenge".
    /// Fails, the state untouched, for a body it cannot read and for an equip of no such challenge.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body,
                                                 const nlohmann::json& challenges, const EnhancementTables& tables,
                                                 std::chrono::system_clock::time_point now, nlohmann::json& state);
};

}  // namespace devserver
