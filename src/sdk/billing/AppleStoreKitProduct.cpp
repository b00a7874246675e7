/*
 * Copies the entries of a StoreKitMap into the fields of a product once, in the constructor, and
 * prints them again in ToString. The text fields are read independently of one another through
 * StoreKitValues, which also gets the logger. The price comes last because its checks can leave
 * the constructor early, and then price_ keeps its initial "0".
 */
#include "sdk/billing/AppleStoreKitProduct.h"

#include "sdk/billing/StoreKitValues.h"
#include "sdk/core/Logger.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace Tessera::Billing {

namespace {

/// Round-trip text of a double, as the "G17" format.
std::string RoundTrip(double value) {
    // The longest "%.17g" result, such as -2.2250738585072014e-308, takes 24 characters and the
    // terminator, so 40 bytes hold any double.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

AppleStoreKitProduct::AppleStoreKitProduct(const StoreKitMap& map) {
    ILogger& log = *Logger::Get<AppleStoreKitProduct>();
    localizedDescription_ = StoreKitValues::Text(map, "localizedDescription", log);
    localizedTitle_ = StoreKitValues::Text(map, "localizedTitle", log);
    formattedPrice_ = StoreKitValues::Text(map, "formattedPrice", log);
    currencyCode_ = StoreKitValues::Text(map, "currencyCode", log);
    currencySymbol_ = StoreKitValues::Text(map, "currencySymbol", log);
    countryCode_ = StoreKitValues::Text(map, "countryCode", log);
    productIdentifier_ = StoreKitValues::Text(map, "productIdentifier", log);
    const auto price = map.find("price");
    // A missing price is not logged. A field assigned below this point would stay unset on the
    // early returns.
    if (price == map.end()) return;
    const std::optional<std::string> decimal = StoreKitValues::Decimal(price->second);
    if (!decimal) {
        log.Error("price is not a decimal number: read as 0");
        return;
    }
    if (price->second.is_number_float()) {
        const double raw = price->second.get<double>();
        // Stays 0 when from_chars cannot parse the text, so a non-zero price then fails the
        // comparison. A double of 0.30000000000000004 becomes "0.3" at 15 digits, which reads back
        // as a different double and is refused, while 0.99 passes.
        double back = 0;
        std::from_chars(decimal->data(), decimal->data() + decimal->size(), back);
        if (back != raw) {
            log.Error("invalid price double:{0}, decimal:{1}", RoundTrip(raw), *decimal);
            return;
        }
    }
    price_ = *decimal;
}

std::string AppleStoreKitProduct::ToString() const {
    return "LocalizedDescription:" + localizedDescription_ + "\nLocalizedTitle:" + localizedTitle_ +
           "\nPrice:" + price_ + "\nFormattedPrice:" + formattedPrice_ + "\nCurrencyCode:" + currencyCode_ +
           "\nCurrencySymbol:" + currencySymbol_ + "\nCountryCode:" + countryCode_ +
           "\nProductIdentifier:" + productIdentifier_;
}

}  // namespace Tessera::Billing
