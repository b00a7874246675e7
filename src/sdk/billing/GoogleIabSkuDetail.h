#pragma once
// One product's details as the store plug-in reports them. Every member is optional: one that is
// missing or of the wrong kind leaves its field empty or 0.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Tessera::Billing {

class GoogleIabSkuDetail {
public:
    /// From a decoded detail object; anything but an object gives empty details.
    explicit GoogleIabSkuDetail(const nlohmann::json& object);

    const std::string& ProductId() const { return productId_; }
    const std::string& Type() const { return type_; }
    /// "price_amount_micros" divided by a million, with exactly six decimals ("0.990000");
    /// empty without the amount.
    const std::string& Price() const { return price_; }
    /// The store's display text of the price ("price").
    const std::string& FormattedPrice() const { return formattedPrice_; }
    int64_t PriceAmountMicros() const { return priceAmountMicros_; }
    const std::string& PriceCurrencyCode() const { return priceCurrencyCode_; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }

    /// Seven "Name:value" lines.
    std::string ToString() const;

    /// The amount of micros as a decimal text with six decimals.
    static std::string PriceOfMicros(int64_t micros);

private:
    std::string productId_;
    std::string type_;
    std::string price_;
    std::string formattedPrice_;
    int64_t priceAmountMicros_ = 0;
    std::string priceCurrencyCode_;
    std::string title_;
    std::string description_;
};

}  // namespace Tessera::Billing
