#include "sdk/billing/Product.h"

#include "sdk/billing/Currency.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Tessera::Billing::Currency;
using Tessera::Billing::Product;

TEST(Product, PrintsEveryFieldWithTheCurrency) {
    const Product product("gem_480", "480 Gems", "A pouch", "480", "\uFFE5480", Currency::Resolve("JPY"));
    EXPECT_EQ(product.CurrencyCode(), "JPY");
    EXPECT_EQ(product.CurrencySymbol(), "\uFFE5");
    EXPECT_EQ(product.ToString(), "[Product: Id=gem_480, Title=480 Gems, Description=A pouch, Price=480, "
                                  "FormattedPrice=\uFFE5480, CurrencyCode=JPY, CurrencySymbol=\uFFE5]");
}

TEST(Product, WithoutCurrencyItsCodeAndSymbolAreEmpty) {
    Product product("gem_480", "480 Gems", "A pouch", "480", "480", Currency::Resolve("GEL"));
    EXPECT_FALSE(product.GetCurrency());
    EXPECT_EQ(product.CurrencyCode(), "");
    EXPECT_EQ(product.CurrencySymbol(), "");
    product.SetFormattedPrice("480 GEL");
    EXPECT_EQ(product.ToString(), "[Product: Id=gem_480, Title=480 Gems, Description=A pouch, Price=480, "
                                  "FormattedPrice=480 GEL, CurrencyCode=, CurrencySymbol=]");
}

}  // namespace
