#include "sdk/billing/PrePurchaseProduct.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tessera::Billing::PrePurchaseProduct;

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct PrePurchaseCase {
    bool setId;
    std::string id;
    bool setPayload;
    std::string payload;
    Pairs expected;
};

TEST(PrePurchaseProduct, HandsOnTheValuesThatWereSetAndAreNotEmpty) {
    const std::vector<PrePurchaseCase> cases{
        {true, "gem_1", true, "p-1", {{"product_id", "gem_1"}, {"payload", "p-1"}}},
        {true, "gem_1", false, "", {{"product_id", "gem_1"}}},
        {true, "gem_1", true, "", {{"product_id", "gem_1"}}},
        {false, "", true, "p-1", {{"payload", "p-1"}}},
        {true, "", false, "", {}},
    };
    for (const PrePurchaseCase& c : cases) {
        PrePurchaseProduct product;
        if (c.setId) product.SetId(c.id);
        if (c.setPayload) product.SetPayload(c.payload);
        const auto dictionary = product.ToDictionary("product_id", "payload");
        EXPECT_EQ(Pairs(dictionary.begin(), dictionary.end()), c.expected)
            << c.id << "/" << c.payload;
    }
}

}  // namespace
