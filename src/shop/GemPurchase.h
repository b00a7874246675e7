#pragma once
// The gem shop popup, for gems or for limited packs: it checks that the store sells, resumes pending
// purchases, refuses to open while a purchase of another game account is pending, fetches the billing
// information and lists the offered products in display order. Closing it refreshes the views behind
// it that show gem totals and closes the gem offer that opened it.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shop/GemShopProduct.h"
#include "shop/PurchaseType.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GridLayoutGroup;
}  // namespace engine
namespace Tessera::Billing {
class QueryError;
}
class NetworkIndicatorUIOnly;

struct GemPurchase_NodeGroup {
    GemPurchase_NodeGroup() = default;
    explicit GemPurchase_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;                 ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> TitleJemPurchase;            ///< "Ref_PopFrame/Ref_TitleLabel_JemPurchase"
    engine::Ref<engine::Object> TitlePackPurchase;           ///< "Ref_PopFrame/Ref_TitleLabel_LimitedPack"
    engine::Ref<engine::Object> ScrollContent;               ///< ".../Ref_Viewport/Ref_Content", every row
    engine::Ref<engine::Object> LimitedPackScrollContent;    ///< ".../Ref_Viewport/Ref_LimitedPack_Banner", unused
    engine::Ref<engine::Button> SpecificTradeButton;         ///< "Ref_PopFrame/Ref_SpecificTradeButton"
    engine::Ref<engine::Button> FundSettlementMethodButton;  ///< "Ref_PopFrame/Ref_FundSettlementMethodButton"
};

/// Main thread only.
class GemPurchase final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GemPurchase";
    static constexpr const char* TemplatePath = "GemPurchase.prefab";
    static constexpr const char* DifferentUserTextPath = "Ref_Content＿Text";
    static constexpr const char* DifferentUserNamePlaceholder = "{different_user_name}";
    static constexpr const char* DifferentUserIdPlaceholder = "{different_user_id}";

    /// The support check, the resume and the other-account check; then "shop/getBillingInfo", whose
    /// success creates the popup, starts the product query and shows it.
    static void Open(PurchaseType type);
    /// The live gem shop that is not going; nullptr when none.
    static GemPurchase* Instance();

    /// Keeps the type, covers the screen with the shop's blocking indicator and queries the products.
    static void SetProducts(const engine::Ref<GemPurchase>& popup, PurchaseType type);
    /// One row per product under ScrollContent, then the indicator closes.
    static void ShowRequestProductsSuccess(const engine::Ref<GemPurchase>& popup, const std::vector<GemShopProduct>& products);
    /// The indicator closes; StillPurchasing or RequestProductsError. The popup stays, empty.
    static void ShowRequestProductsError(const Tessera::Billing::QueryError& error);
    static void ShowBillingNotSupportError();
    /// Every row goes, and a new query lists the products anew.
    void RefreshGemListItem();

    /// The close button, and the back key while topmost.
    void Close();
    void OpenSpecificTrade() const;
    void OpenFundSettlementMethod() const;

    PurchaseType Type() const { return m_PurchaseType; }
    const GemPurchase_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;
    /// Whether the shop's blocking indicator is up (tests).
    static bool IsQuerying();

protected:
    void OnBeforeDisappear() override;
    void OnDestroy() override;

private:
    static void CloseNetworkIndicator();

    GemPurchase_NodeGroup m_NodeGroup;
    PurchaseType m_PurchaseType = PurchaseType::GemPurchase;
    /// The indicator of the running product query, one for the whole process.
    inline static std::shared_ptr<NetworkIndicatorUIOnly> m_NetworkIndicator;
};
