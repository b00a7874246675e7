#pragma once
// One product the shop offers: a store product joined with the shop rows of the platform's product
// table that sell it.

#include "content/MasterShopProductContent.h"
#include "sdk/billing/Product.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class MasterVirtualMoneyShopPack;
class MasterVirtualMoneyShopSale;

/// Plain data; it shares the master rows it names.
class GemShopProduct {
public:
    using Contents = MasterShopProductContent::Rows;

    /// The store product with the rows the master data has for its id: each lookup that finds nothing
    /// leaves the fields after it at their start values. A pack without purchases left sorts after
    /// every other product (display_order + 10000).
    explicit GemShopProduct(Tessera::Billing::Product product);

    const Tessera::Billing::Product& Product() const { return product_; }
    void SetProduct(Tessera::Billing::Product product) { product_ = std::move(product); }
    int32_t DisplayOrder() const { return displayOrder_; }
    void SetDisplayOrder(int32_t order) { displayOrder_ = order; }
    int32_t DisplayType() const { return displayType_; }
    void SetDisplayType(int32_t type) { displayType_ = type; }
    const std::string& InfoLink() const { return infoLink_; }
    void SetInfoLink(std::string link) { infoLink_ = std::move(link); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& ImagePath() const { return imagePath_; }
    void SetImagePath(std::string path) { imagePath_ = std::move(path); }
    /// Yen.
    int32_t Price() const { return price_; }
    void SetPrice(int32_t price) { price_ = price; }
    const Contents& GetContents() const { return contents_; }
    void SetContents(Contents contents) { contents_ = std::move(contents); }
    const std::shared_ptr<const MasterVirtualMoneyShopSale>& ShopSale() const { return shopSale_; }
    void SetShopSale(std::shared_ptr<const MasterVirtualMoneyShopSale> sale) { shopSale_ = std::move(sale); }
    const std::shared_ptr<const MasterVirtualMoneyShopPack>& ShopPack() const { return shopPack_; }
    void SetShopPack(std::shared_ptr<const MasterVirtualMoneyShopPack> pack) { shopPack_ = std::move(pack); }

    const std::string& ProductId() const { return product_.Id(); }
    /// The price text in the store's currency.
    const std::string& FormattedPrice() const { return product_.FormattedPrice(); }
    int32_t TotalAmount() const { return MasterShopProductContent::TotalAmount(contents_); }
    int32_t PaidAmount() const { return MasterShopProductContent::PaidAmount(contents_); }
    int32_t FreeAmount() const { return MasterShopProductContent::FreeAmount(contents_); }
    /// A sale row with a daily or a total limit.
    bool IsSale() const { return IsDayLimitedSale() || IsTotalLimitedSale(); }
    bool IsDayLimitedSale() const;
    bool IsTotalLimitedSale() const;
    /// A sale for the first purchase only (sale_type 2).
    bool IsFirstTimeSale() const;

private:
    Tessera::Billing::Product product_;
    int32_t displayOrder_ = 0;
    int32_t displayType_ = 0;
    std::string infoLink_;
    std::string title_;
    std::string imagePath_;
    int32_t price_ = 0;
    Contents contents_;
    std::shared_ptr<const MasterVirtualMoneyShopSale> shopSale_;
    std::shared_ptr<const MasterVirtualMoneyShopPack> shopPack_;
};
