#include "roster/exchange/ExchangeAnswer.h"

#include "net/ResponseData.h"
#include "state/session/TemporaryReward.h"

void ExchangeAnswer::ApplyExchangeListAnswer(const net::wire::ResponseData& /*answer*/) {}

std::vector<std::shared_ptr<TemporaryReward>> ExchangeAnswer::ApplyExchangeStartAnswer(
    const net::wire::ResponseData& /*answer*/, SaveExchangeReward& /*offer*/, const std::vector<int32_t>& /*paidEquipmentIds*/) {
    return {};
}
