// The iOS store plug-in's maps from a plug-in that sends anything: a fuzzed JSON object becomes a
// map of its members, which the product, transaction and error readers take without throwing; a
// value of the wrong kind reads as empty or 0, and a price is always decimal text.

#include "sdk/billing/AppleStoreKitError.h"
#include "sdk/billing/AppleStoreKitProduct.h"
#include "sdk/billing/AppleStoreKitTransaction.h"
#include "sdk/billing/StoreKitMap.h"
#include "sdk/core/Logger.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// A sign, digits and an optional fraction, that reads as a number.
bool IsDecimalText(const std::string& text) {
    if (text.empty()) return false;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    bool point = false, digit = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '.' && !point) {
            point = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    double value = 0;
    return digit && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Tessera::Logger::SetLogLevel(Tessera::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json object =
        nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return 0;
    Tessera::Billing::StoreKitMap map;
    for (const auto& [key, value] : object.items()) map.emplace(key, value);

    const Tessera::Billing::AppleStoreKitProduct product(map);
    if (!IsDecimalText(product.Price())) std::abort();
    (void)product.ToString();

    const Tessera::Billing::AppleStoreKitTransaction transaction(map);
    (void)transaction.ToString();
    if (transaction.Error()) (void)transaction.Error()->ToString();

    const Tessera::Billing::AppleStoreKitError error(map);
    (void)error.ToString();
    return 0;
}
