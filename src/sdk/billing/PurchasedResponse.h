#pragma once
// The game server's verdict on a purchase proof, read from the fields of its answer.

#include "sdk/billing/PurchasedResponseKind.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tessera::Billing {

class PurchasedResponse {
public:
    /// One field of the answer: absent (null), a bool, a number, a text or a list of texts.
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<std::string>>;
    using Fields = std::map<std::string, Value, std::less<>>;

    /// "result_code" reads as a decimal 32-bit integer (a number, or a text of one); absent or unreadable
    /// it is Unknown. "message" is taken when it is a text, else empty; "skipped_transaction_ids" when
    /// it is a list of texts.
    explicit PurchasedResponse(const Fields& fields);

    PurchasedResponseKind ResultCode() const { return resultCode_; }
    const std::string& Message() const { return message_; }
    const std::vector<std::string>& SkippedTransactionIds() const { return skippedTransactionIds_; }
    /// True unless the server credited the purchase now or before.
    bool IsProcessedFailure() const;

private:
    PurchasedResponseKind resultCode_ = PurchasedResponseKind::Unknown;
    std::string message_;
    std::vector<std::string> skippedTransactionIds_;
};

}  // namespace Tessera::Billing
