#include "sdk/billing/PurchasedResponse.h"

#include "sdk/core/TryParseInt32.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Tessera::Billing {

namespace {

/// The server's code, which may arrive as a number or as its text; anything else reads as none.
std::optional<int32_t> ReadCode(const PurchasedResponse::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        if (*number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(*number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        if (!std::isfinite(*real) || std::trunc(*real) != *real) return std::nullopt;
        if (*real < std::numeric_limits<int32_t>::min() || *real > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) return TryParseInt32(*text);
    return std::nullopt;
}

}  // namespace

PurchasedResponse::PurchasedResponse(const Fields& fields) {
    if (const auto code = fields.find("result_code"); code != fields.end())
        resultCode_ = static_cast<PurchasedResponseKind>(ReadCode(code->second).value_or(-1));
    if (const auto message = fields.find("message"); message != fields.end())
        if (const auto* text = std::get_if<std::string>(&message->second)) message_ = *text;
    if (const auto skipped = fields.find("skipped_transaction_ids"); skipped != fields.end())
        if (const auto* ids = std::get_if<std::vector<std::string>>(&skipped->second)) skippedTransactionIds_ = *ids;
}

bool PurchasedResponse::IsProcessedFailure() const {
    return resultCode_ != PurchasedResponseKind::ProcessedSuccessfully &&
           resultCode_ != PurchasedResponseKind::AlreadyProcessed;
}

}  // namespace Tessera::Billing
