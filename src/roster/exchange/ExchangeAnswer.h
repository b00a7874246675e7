#pragma once
// The answers of the exchange shops taken into the user's possession: the shop's offers with the
// user's counts, and a successful exchange.

#include "state/session/SaveExchangeReward.h"

#include <cstdint>
#include <memory>
#include <vector>

class TemporaryReward;
namespace net::wire {
struct ResponseData;
}

/// Main thread, inside a request's success action.
class ExchangeAnswer {
public:
    /// SaveData::ExchangeRewardList becomes the rows of "ExchangeRewardList", then the single
    /// "ExchangeReward" when it names an offer; rows without a positive id are skipped (logged).
    static void ApplyExchangeListAnswer(const net::wire::ResponseData& answer);

    /// In this order: the granted rewards of "RewardList"; the offer's counts one more; the held items
    /// and materials take "UserItemList" and "UserMaterialList", then the single "UserItem" and
    /// "UserMaterial" (rows whose master id or number is no number are skipped, logged); each paid piece
    /// the user still holds leaves every team and the equipment list, once however often it is named;
    /// the shop's offers as ApplyExchangeListAnswer takes them. Returns the granted rewards in answer
    /// order.
    static std::vector<std::shared_ptr<TemporaryReward>> ApplyExchangeStartAnswer(const net::wire::ResponseData& answer,
                                                                                  SaveExchangeReward& offer,
                                                                                  const std::vector<int32_t>& paidEquipmentIds);
};
