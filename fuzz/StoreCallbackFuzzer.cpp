// The store plug-in's callback texts from a plug-in that sends anything: the readers fail on what is
// no object of the right members and never crash; what reads keeps its prices in the six-decimal
// form; the listener takes every text, readable or not, without failing the plug-in's thread.

#include "sdk/billing/GoogleInAppBilling.h"
#include "sdk/billing/GoogleInAppBillingListener.h"
#include "sdk/core/Logger.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Tessera::Billing::GoogleInAppBilling;

/// Empty, or digits, a point and six digits after an optional minus.
bool IsSixDecimalPrice(const std::string& price) {
    if (price.empty()) return true;
    const std::size_t start = price[0] == '-' ? 1 : 0;
    const std::size_t point = price.find('.');
    if (point == std::string::npos || point == start || price.size() - point - 1 != 6) return false;
    for (std::size_t i = start; i < price.size(); ++i)
        if (i != point && (price[i] < '0' || price[i] > '9')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Tessera::Logger::SetLogLevel(Tessera::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false).is_object();

    const auto purchase = GoogleInAppBilling::ReadPurchase(text);
    if (purchase.Ok() != object) std::abort();
    if (purchase) (void)purchase->ToString();

    const auto inventory = GoogleInAppBilling::ReadInventory(text);
    if (inventory && !object) std::abort();
    if (inventory) {
        for (const auto& detail : inventory->skus) {
            if (!IsSixDecimalPrice(detail.Price())) std::abort();
            (void)detail.ToString();
        }
        for (const auto& bought : inventory->purchases) (void)bought.ToString();
    }

    // Without a main-thread dispatcher the events are dropped once read.
    GoogleInAppBilling::GoogleInAppBillingListener listener;
    listener.queryInventorySucceeded(text);
    listener.purchaseSucceeded(text);
    listener.consumeSucceeded(text);
    listener.setupFailed(static_cast<std::int32_t>(size), text);
    return 0;
}
