/*
 * Holds one answer code with its text and classifies the code by plain comparison.
 */
#include "sdk/billing/GoogleIabResult.h"

#include <utility>

namespace Tessera::Billing {

GoogleIabResult::GoogleIabResult(int32_t response, std::string message)
    : response_(response), message_(std::move(message)) {}

// The ranges cover exactly the codes that have a flag, so a new flag must be added here too; 9,
// 103 and -999 are unknown.
bool GoogleIabResult::IsUnknown() const {
    const bool store = response_ >= 0 && response_ <= 8;
    const bool service = (response_ >= 100 && response_ <= 102) || response_ == 199;
    const bool helper = response_ >= -1010 && response_ <= -1000;
    return !store && !service && !helper;
}

std::string GoogleIabResult::ToString() const {
    return "Response:" + std::to_string(response_) + ",Message:" + message_;
}

}  // namespace Tessera::Billing
