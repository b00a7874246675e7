#include "sdk/billing/GoogleIabSkuDetail.h"

#include "sdk/billing/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <limits>
#include <optional>

namespace Tessera::Billing {

GoogleIabSkuDetail::GoogleIabSkuDetail(const nlohmann::json& object)
    : productId_(JsonMembers::Text(object, "productId")),
      type_(JsonMembers::Text(object, "type")),
      formattedPrice_(JsonMembers::Text(object, "price")),
      priceCurrencyCode_(JsonMembers::Text(object, "price_currency_code")),
      title_(JsonMembers::Text(object, "title")),
      description_(JsonMembers::Text(object, "description")) {
    const std::optional<int64_t> micros = JsonMembers::Integer(
        object, "price_amount_micros", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!micros) return;
    priceAmountMicros_ = *micros;
    price_ = PriceOfMicros(*micros);
}

std::string GoogleIabSkuDetail::PriceOfMicros(int64_t micros) {
    // Unsigned, so that the most negative amount has a magnitude too.
    const uint64_t magnitude = micros < 0 ? 0 - static_cast<uint64_t>(micros) : static_cast<uint64_t>(micros);
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%06llu", micros < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 1000000), static_cast<unsigned long long>(magnitude % 1000000));
    return text;
}

std::string GoogleIabSkuDetail::ToString() const {
    return "ProductId:" + productId_ + "\nType:" + type_ + "\nPrice:" + price_ +
           "\nPriceAmountMicros:" + std::to_string(priceAmountMicros_) + "\nPriceCurrencyCode:" + priceCurrencyCode_ +
           "\nTitle:" + title_ + "\nDescription:" + description_;
}

}  // namespace Tessera::Billing
