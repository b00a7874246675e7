/*
 * Builds a shop product by following a chain of master rows: the store id finds the platform
 * product row, its shop_id finds the shop row, and the shop's id finds the contents, sale and
 * pack. The constructor does all the lookups once, and the sale queries below only read the rows
 * it kept.
 */
#include "shop/GemShopProduct.h"

#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "shop/BillingManager.h"

#include <algorithm>
#include <limits>

namespace {

/// display_order + 10000 puts a sold-out pack after every other product.
constexpr int32_t SoldOutOrder = 10000;

// Returns the first match in list order, so a later duplicate is ignored, and nullptr when nothing
// matches. Null rows are passed over before the predicate could dereference them.
template <typename Row, typename Matches>
std::shared_ptr<const Row> FirstRow(const MasterData::List<Row>& rows, Matches matches) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && matches(*row); });
    return found != rows.end() ? *found : nullptr;
}

}  // namespace

GemShopProduct::GemShopProduct(Tessera::Billing::Product product) : product_(std::move(product)) {
    const MasterData::List<MasterShopProduct>* platform = BillingManager::GetPlatformShopProducts();
    if (!platform) return;
    const auto productRow =
        FirstRow(*platform, [&](const MasterShopProduct& row) { return row.platform_product_id() == product_.Id(); });
    if (!productRow) return;
    // Set before the shop lookup: a product whose shop row is absent keeps its price but has no
    // title.
    price_ = productRow->yen_price();
    const auto shop = FirstRow(MasterData::shopGems(), [&](const MasterShopGem& row) { return row.id() == productRow->shop_id(); });
    if (!shop) return;
    title_ = shop->name();
    imagePath_ = shop->image_path();
    displayOrder_ = shop->display_order();
    displayType_ = shop->display_type();
    infoLink_ = shop->link();
    contents_ = MasterShopProductContent::OfShop(shop->id());
    shopSale_ = FirstRow(MasterData::virtualMoneyShopSale(),
                         [&](const MasterVirtualMoneyShopSale& row) { return row.shop_id() == shop->id(); });
    shopPack_ = FirstRow(MasterData::virtualMoneyShopPack(),
                         [&](const MasterVirtualMoneyShopPack& row) { return row.shop_id() == shop->id(); });
    // Only a count of exactly 0 moves the pack back: display_order 20 becomes 10020. The sum is
    // made in 64 bits and capped at the int32_t maximum, since an overflow could turn negative and
    // sort the pack first.
    if (shopPack_ && BillingManager::GetPackRemainCount(*shopPack_) == 0)
        displayOrder_ = static_cast<int32_t>(std::min<int64_t>(int64_t{shop->display_order()} + SoldOutOrder,
                                                               std::numeric_limits<int32_t>::max()));
}

// False without a sale row, and a limit of 0 counts as no limit.
bool GemShopProduct::IsDayLimitedSale() const { return shopSale_ && shopSale_->daily_limit() > 0; }

bool GemShopProduct::IsTotalLimitedSale() const { return shopSale_ && shopSale_->total_limit() > 0; }

bool GemShopProduct::IsFirstTimeSale() const { return shopSale_ && shopSale_->sale_type() == 2; }
