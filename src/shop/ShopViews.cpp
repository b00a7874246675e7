/*
 * Ties the shop's view classes to the engine's component registry, each under a string spelled
 * like its class. The one function here keeps no state of its own, so the registry passed in holds
 * the whole result.
 */
#include "shop/ShopViews.h"

#include "engine/ComponentRegistry.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "shop/FundSettlementMethod.h"
#include "shop/GemBalances.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackBanner.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/ProductDetail.h"
#include "shop/PurchaseHistory.h"
#include "shop/PurchaseHistoryPages.h"
#include "shop/PurchaseLimit.h"
#include "shop/Shop.h"

// The strings are template names and therefore data: renaming a class must leave its string alone
// unless the templates change with it. The compiler checks the type in the angle brackets but not
// the string, so a misspelt name still builds. A new shop view needs its include above and a line
// here.
void RegisterShopViews(engine::ComponentRegistry& registry) {
    registry.Add<BirthDateRegistration>("BirthDateRegistration");
    registry.Add<BirthDateRegistrationConfirm>("BirthDateRegistrationConfirm");
    registry.Add<GemPurchase>("GemPurchase");
    registry.Add<GemListItem>("GemListItem");
    registry.Add<PurchaseLimit>("PurchaseLimit");
    registry.Add<ContinueGemPurchaseConfirm>("ContinueGemPurchaseConfirm");
    registry.Add<FundSettlementMethod>("FundSettlementMethod");
    registry.Add<GemTotalBalance>("GemTotalBalance");
    registry.Add<GemFreeBalance>("GemFreeBalance");
    registry.Add<GemCompensationBalance>("GemCompensationBalance");
    registry.Add<GemCompensationBalanceItem>("GemCompensationBalanceItem");
    registry.Add<Shop>("Shop");
    registry.Add<LimitedPackBanner>("LimitedPackBanner");
    registry.Add<LimitedPackConfirm>("LimitedPackConfirm");
    registry.Add<ProductDetail>("ProductDetail");
    registry.Add<PurchaseHistory>("PurchaseHistory");
    registry.Add<PurchaseHistoryListPage>("PurchaseHistoryListPage");
    registry.Add<PurchaseHistoryBreakdownPage>("PurchaseHistoryBreakdownPage");
    registry.Add<PurchaseHistoryListItem>("PurchaseHistoryListItem");
    registry.Add<PurchaseHistoryList_LimitedPack>("PurchaseHistoryList_LimitedPack");
}
