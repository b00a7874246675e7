#include "sdk/billing/Product.h"

#include <utility>

namespace Tessera::Billing {

Product::Product(std::string id, std::string title, std::string description, std::string price,
                 std::string formattedPrice, std::optional<Currency> currency)
    : id_(std::move(id)),
      title_(std::move(title)),
      description_(std::move(description)),
      price_(std::move(price)),
      formattedPrice_(std::move(formattedPrice)),
      currency_(std::move(currency)) {}

std::string Product::CurrencyCode() const { return currency_ ? currency_->Code() : std::string(); }

std::string Product::CurrencySymbol() const { return currency_ ? currency_->Symbol() : std::string(); }

std::string Product::ToString() const {
    return "[Product: Id=" + id_ + ", Title=" + title_ + ", Description=" + description_ + ", Price=" + price_ +
           ", FormattedPrice=" + formattedPrice_ + ", CurrencyCode=" + CurrencyCode() +
           ", CurrencySymbol=" + CurrencySymbol() + "]";
}

}  // namespace Tessera::Billing
