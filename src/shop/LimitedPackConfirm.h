#pragma once
// A limited pack's offer: its picture, title, purchases left, price, sales period, contents and an
// information link, with the purchase button. The offer is itself the confirmation: the purchase runs
// through the birth month, the minors' monthly limit and the balance cap to the store, and a success
// closes the offer and the gem shop behind it.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shop/GemProductPurchase.h"
#include "shop/GemShopProduct.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
namespace Tessera::Billing {
class Product;
class PurchaseError;
}  // namespace Tessera::Billing

struct LimitedPackConfirm_NodeGroup {
    LimitedPackConfirm_NodeGroup() = default;
    explicit LimitedPackConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Image> BannerImage;
    engine::Ref<engine::Text> TitleShopNameText;
    engine::Ref<engine::Text> TitleLimitedAmountText;
    engine::Ref<engine::Text> TitlePriceText;
    engine::Ref<engine::Object> PeriodTop;
    engine::Ref<engine::Text> PeriodStartAtText;
    engine::Ref<engine::Text> PeriodEndAtText;
    engine::Ref<engine::Text> ProductTitle;
    engine::Ref<engine::Object> ProductDetail;  ///< parent of the content rows
    engine::Ref<engine::Object> MoreDetail;
    engine::Ref<engine::Button> MoreDetailButton;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::Button> PurchaseButton;
};

/// Main thread only.
class LimitedPackConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_LimitedPackConfirm";
    static constexpr const char* TemplatePath = "LimitedPackConfirm.prefab";
    static constexpr const char* ShopNamePlaceholder = "<shop_name>";
    static constexpr const char* LimitCountPlaceholder = "<limit_count>";
    static constexpr const char* ResultHeaderPath = "Ref_GemPurchaseResult_HeaderText";
    static constexpr const char* InformationLink = "information";

    /// Filled, not shown yet; nullptr (logged) when the template cannot be loaded or the product has
    /// no pack row.
    static LimitedPackConfirm* Create(const GemShopProduct& product);

    /// The purchase button: the birth month first when none is registered. Ignored while a purchase runs
    /// or another popup lies over the offer.
    void Select();
    /// Adults buy at once, minors within the month's limit confirm first, the others see the limit.
    void ShowPurchaseConfirm();
    void ShowPurchaseConfirmUnder20();
    /// The balance cap, then the purchase under the offer's blocking indicator.
    void Purchase();
    void ShowPurchaseFinished(const Tessera::Billing::Product& product);
    void ShowPurchaseError(const Tessera::Billing::PurchaseError& error);
    /// The information page of the pack's link.
    void OnMoreDateil() const;
    void OnCancel();

    const LimitedPackConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::optional<GemShopProduct>& Product() const { return m_GemProduct; }
    bool ForceDisappear() const { return m_ForceDisappear; }
    bool IsPurchasing() const { return m_Purchase.IsPurchasing(); }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    void OnAfterDisappear() override;
    void OnDestroy() override;

private:
    void Init();

    LimitedPackConfirm_NodeGroup m_NodeGroup;
    std::optional<GemShopProduct> m_GemProduct;
    GemProductPurchase m_Purchase;
    bool m_ForceDisappear = false;
};
