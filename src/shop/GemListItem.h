#pragma once
// One gem product row of the gem shop: the product's title, amounts, price, sale label and icon, and
// its tap, which leads through the birth month, the minors' monthly limit, the confirmations and the
// purchase to the result or the error.

#include "shell/ViewBase.h"
#include "shop/GemProductPurchase.h"
#include "shop/GemShopProduct.h"

#include <functional>
#include <optional>

namespace Tessera::Billing {
class Product;
class PurchaseError;
}  // namespace Tessera::Billing

/// Main thread only. The row's tap is wired as it is made: rows are never run through an appear.
class GemListItem final : public ViewBase {
public:
    using Action = std::function<void()>;

    static constexpr const char* BundlePath = "Download/UiParts/Pack_GemListItem";
    static constexpr const char* TemplatePath = "GemListItem.prefab";
    static constexpr const char* BuyFramePath = "GemBuyFrameBg";
    static constexpr int32_t GemIconCount = 7;
    /// The most gems a player may hold.
    static constexpr int64_t MaxGemAmount = 99'999'999;

    /// Under parent (a scene root when nullptr), not filled yet; nullptr (logged) when the template
    /// cannot be loaded.
    static GemListItem* Create(const GemShopProduct& product, engine::Object* parent = nullptr);

    /// Fills the row from its product and keeps the list's rebuild.
    void Init(Action onUpdateGemList);
    /// The row's tap: the birth month first when none is registered, then the purchase check. Ignored
    /// while the gem shop is not the topmost popup or a purchase of this row runs.
    void Select();
    /// Adults go to the confirmation, minors within the month's limit to their confirmation, the
    /// others to the purchase-limit popup.
    void ShowPurchaseConfirm();
    void ShowPurchaseConfirmUnder20();
    void PurchaseConfirm();
    /// The balance cap, then the purchase under the row's blocking indicator.
    void Purchase();
    void ShowPurchaseFinished(const Tessera::Billing::Product& product);
    /// The popup for the error; each OK rebuilds the list (empty: nothing).
    static void ShowPurchaseError(const Tessera::Billing::PurchaseError& error, Action onRefreshGemList);

    const std::optional<GemShopProduct>& Product() const { return m_GemProduct; }
    /// Whether the row's purchase indicator is up.
    bool IsPurchasing() const { return m_Purchase.IsPurchasing(); }

protected:
    /// A store that drops the purchase without answering releases the row too.
    void Update() override;
    void OnDestroy() override;

private:
    static void ShowFinished(const Tessera::Billing::Product& product, const Action& onRefreshGemList);
    /// The open gem shop holding the row is the topmost popup (true for a row outside a shop).
    bool IsShopNearest() const;

    std::optional<GemShopProduct> m_GemProduct;
    GemProductPurchase m_Purchase;
    Action OnRefreshGemList;
};
