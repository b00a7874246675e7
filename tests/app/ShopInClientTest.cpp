// The billing manager through the ports the client registers at start-up: the title starts the store
// and resets the billing cache, the login fills it, the balance queries read it, the main menu's pack
// questions reach it, and a gem purchase of the development store is credited once by the server.
#include "ClientLoginFixture.h"

#include "content/MasterVirtualMoneyShopPack.h"
#include "home/ShopPackQueries.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/QueryError.h"
#include "shell/scenes/BillingInfoCache.h"
#include "shop/BillingManager.h"
#include "state/GemBalance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class ShopInClientTest : public app_test::ClientLoginFixture {};

TEST_F(ShopInClientTest, TheRegisteredShopKeepsTheLoginsBalancesAndBuysGemsThatTheServerCredits) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The starter's 300 free gems with the first login bonus's 50, no birth month yet.
    EXPECT_EQ(GetGemBalance().TotalGemAmount(), 350);
    EXPECT_EQ(BillingManager::Age(), -1);
    EXPECT_TRUE(BillingManager::IsShopSupported()) << "the title started the development store";
    EXPECT_TRUE(Tessera::Billing::BillingService::Instance().IsInitialized());
    const MasterVirtualMoneyShopPack pack(1, 2, 11, 3, 0, "", "", 0);
    EXPECT_EQ(GetShopPackQueries().GetPackRemainCount(pack), 3);

    std::optional<std::vector<GemShopProduct>> products;
    BillingManager::RequestProducts(
        PurchaseType::GemPurchase, [&](const std::vector<GemShopProduct>& list) { products = list; },
        [](const Tessera::Billing::QueryError& error) { ADD_FAILURE() << error.ToString(); });
    ASSERT_TRUE(StepUntil([&] { return products.has_value(); }, 30));
    std::optional<std::string> bought;
    BillingManager::PurchaseRequest(
        "gem_1300", [&](const Tessera::Billing::Product& product) { bought = product.Id(); },
        [&](const Tessera::Billing::PurchaseError& error) { bought = error.ToString(); });
    ASSERT_TRUE(StepUntil([&] { return bought.has_value(); }, 60));
    EXPECT_EQ(bought, "gem_1300");
    EXPECT_EQ(GetGemBalance().PaidGems(), 1200);
    EXPECT_EQ(GetGemBalance().TotalGemAmount(), 1650);
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/googlePurchase"), 1);

    // The title's reset empties the cache.
    GetBillingInfoCache().Initialize();
    EXPECT_EQ(GetGemBalance().TotalGemAmount(), 0);
    GetBillingInfoCache().UpdateBillingInfo(std::nullopt);
    EXPECT_EQ(GetGemBalance().TotalGemAmount(), 0) << "an answer without billing information keeps the cache";
}

}  // namespace
