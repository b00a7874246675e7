#pragma once
// The gacha list and the treasure hunt (its active campaign and the user's steps) as the development
// server answers them.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class EnhancementTables;
class Fixtures;
class RewardTables;

namespace GachaRules {

constexpr std::int32_t NotEnoughNumber = 202;
constexpr std::int32_t IllegalRequest = 302;

bool Serves(const std::string& path);

/// "gacha/list": the fixture's groups and the user's draw histories; "treasure/getActiveTreasure": the
/// fixture's TreasureInfo (id 0 when it has none); "treasure/isPromotion": an empty TreasureInfo.
nlohmann::json Answer(const std::string& path, const Fixtures& fixtures, std::chrono::system_clock::time_point now,
                      const nlohmann::json& state);

/// The three gacha lists of a user, as "gacha/list" and "user/data" answer them. The groups are the
/// user's own "UserData.GachaGroupList" when a test gave it rows; else the fixture's: only its tutorial
/// group for a user whose gacha tutorial step is pending, all but it for every other user. A draw
/// history of an earlier server day than now's reports a `draw_cnt` of 0.
nlohmann::json Lists(const Fixtures& fixtures, std::chrono::system_clock::time_point now, const nlohmann::json& state);

/// "gacha/start" {GachaId}: one draw of the gacha whose fixture is "gacha/start/<id>" ({"Gacha": its
/// group, number of rewards, paid type, item, price and daily limit; "Rewards": the rewards drawn in
/// turn, over and over}). The price is taken by paid type (0 gems, free ones first; 1 paid gems only; 2
/// the item), the draw counted in the user's histories (the daily one by server day) and in the billing
/// usage history, and the next `number` rewards granted by the one grant (RewardGrant::GiveOrSend). A
/// draw of the tutorial group records the gacha tutorial step done. Fails, the state untouched and
/// `refusal` set, for an unknown gacha or one with a reward of no present kind (IllegalRequest), a
/// balance short of the price (NotEnoughNumber), a used-up daily or group limit, or the tutorial group
/// once its step is past (IllegalRequest).
engine::Result<nlohmann::json> Start(std::string_view body, const Fixtures& fixtures, const EnhancementTables& tables,
                                     std::chrono::system_clock::time_point now, nlohmann::json& state,
                                     std::int32_t* refusal);

/// "treasure/getTreasureInfo": the active campaign with its period, the user's steps reached as
/// `Point` and, in "UserTreasureHuntGetReward", one entry per step newly reached (id the step number,
/// its first reward of the tables, created now): the number set by SetTreasure, else the steps reached
/// since the last answer. The answer counts as seen: the next one lists only steps reached after it. No
/// campaign: TreasureHuntID 0 alone, the state untouched. The request's body is not read; the rewards
/// were put into the box when the steps were reached.
nlohmann::json TreasureInfo(const Fixtures& fixtures, const RewardTables& tables, std::chrono::system_clock::time_point now,
                            nlohmann::json& state);

/// Sets the user's steps reached; `newSteps` (at least 0) is how many of them the next answer lists as
/// new, none: those reached since the last answer. The rewards of the active campaign's steps reached
/// for the first time (those of a present kind) go into the present box, once each.
void SetTreasure(const Fixtures& fixtures, const RewardTables& tables, std::chrono::system_clock::time_point now,
                 nlohmann::json& state, std::int32_t point, std::optional<std::int32_t> newSteps);

}  // namespace GachaRules
}  // namespace devserver
