#pragma once
// A product as the iOS store plug-in describes it in a map. Each key is read when present; a value
// of the wrong kind is logged and leaves its field empty or 0.

#include "sdk/billing/StoreKitMap.h"

#include <string>

namespace Tessera::Billing {

class AppleStoreKitProduct {
public:
    explicit AppleStoreKitProduct(const StoreKitMap& map);

    const std::string& LocalizedDescription() const { return localizedDescription_; }
    const std::string& LocalizedTitle() const { return localizedTitle_; }
    /// The price as decimal text ("0" by default). A double is taken when the decimal of its 15
    /// significant digits reads back as the same double; else "invalid price double:…" is logged
    /// and the price is 0. A numeric text is taken unchecked.
    const std::string& Price() const { return price_; }
    const std::string& FormattedPrice() const { return formattedPrice_; }
    const std::string& CurrencyCode() const { return currencyCode_; }
    const std::string& CurrencySymbol() const { return currencySymbol_; }
    const std::string& CountryCode() const { return countryCode_; }
    const std::string& ProductIdentifier() const { return productIdentifier_; }

    /// "Name:value" lines of the eight fields.
    std::string ToString() const;

private:
    std::string localizedDescription_;
    std::string localizedTitle_;
    std::string price_ = "0";
    std::string formattedPrice_;
    std::string currencyCode_;
    std::string currencySymbol_;
    std::string countryCode_;
    std::string productIdentifier_;
};

}  // namespace Tessera::Billing
