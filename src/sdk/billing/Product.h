#pragma once
// One purchasable item as the platform store describes it.

#include "sdk/billing/Currency.h"

#include <optional>
#include <string>
#include <utility>

namespace Tessera::Billing {

class Product {
public:
    Product(std::string id, std::string title, std::string description, std::string price,
            std::string formattedPrice, std::optional<Currency> currency);

    /// The platform product id.
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string description) { description_ = std::move(description); }
    /// The price as the store gives it.
    const std::string& Price() const { return price_; }
    void SetPrice(std::string price) { price_ = std::move(price); }
    /// The price ready to show, its currency sign included.
    const std::string& FormattedPrice() const { return formattedPrice_; }
    void SetFormattedPrice(std::string formattedPrice) { formattedPrice_ = std::move(formattedPrice); }

    const std::optional<Currency>& GetCurrency() const { return currency_; }
    /// Empty without a currency.
    std::string CurrencyCode() const;
    std::string CurrencySymbol() const;

    std::string ToString() const;

private:
    std::string id_;
    std::string title_;
    std::string description_;
    std::string price_;
    std::string formattedPrice_;
    std::optional<Currency> currency_;
};

}  // namespace Tessera::Billing
