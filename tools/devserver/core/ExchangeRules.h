#pragma once
// The exchange calls of the game protocol over a user's state: a shop's offers with the user's counts,
// and one exchange of an offer, paid with held items, materials and chosen pieces of equipment.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace devserver {

class EnhancementTables;
class Fixtures;

class ExchangeRules {
public:
    /// The result codes of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;
    static constexpr std::int32_t ExchangeOutsidePeriod = 801;
    /// The fixture folder of the shops' offers: "exchange/list/<exchange id>", {"ExchangeRewardList": [...]}
    /// with the rows of the offers as the client reads them, every value a text.
    static constexpr std::string_view OfferFixtures = "exchange/list/";

    /// "exchange/list" and "exchange/start".
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed. Counts are the user's, kept in "ExchangeCounts" by offer
    /// id with the server day ("yyyy-MM-dd") and month ("yyyy-MM") they were made in, a count of an earlier
    /// day or month being 0; an offer counts as its fixture row says on the day the user first meets it
    /// (lists its shop, or exchanges it without listing).
    /// - "exchange/list" {"ExchangeId"}: "ExchangeRewardList", the shop's offers with the user's counts (none
    ///   for a shop without a fixture); the shop counts as seen ("ExchangeSeen") from then on.
    /// - "exchange/start" {"ExchangeRewardId", "UserEquipmentIds": the pieces paid for the Equipment slots,
    ///   slot 1's first, each slot taking as many as its number}: an offer whose `end_at` is past is
    ///   refused with ExchangeOutsidePeriod; one not begun, a limit of the day, month or in total used up,
    ///   a reward of no present kind, fewer held items or materials than the slots ask, pieces more or fewer than the slots' numbers, a
    ///   piece named twice, not owned, locked or of another equipment group than its slot's equipment are
    ///   refused with IllegalRequest. Otherwise the items, materials and pieces are taken (the pieces also
    ///   out of every team slot), the reward (row 1) and the bonus character (row 2) are granted by
    ///   the one grant (RewardGrant::GiveOrSend), the offer's counts rise by one, and the answer holds "RewardList",
    ///   "UserItemList", "UserMaterialList" (every held row) and the shop's "ExchangeRewardList".
    /// A failed call leaves the state untouched; refusalCode, when given, takes its result code.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const Fixtures& fixtures,
                                                 const EnhancementTables& tables, std::chrono::system_clock::time_point now,
                                                 nlohmann::json& state, std::int32_t* refusalCode = nullptr);
    /// "Badge.NewExchanges" of the login's "Notify": each shop with an offer marked new ("display_state" 1)
    /// whose period lasts and whose list the user has not opened, with the latest end of those offers.
    static nlohmann::json NewExchanges(const Fixtures& fixtures, std::chrono::system_clock::time_point now,
                                       const nlohmann::json& state);
};

}  // namespace devserver
