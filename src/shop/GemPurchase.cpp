/*
 * Opens the gem shop popup, queries its products and lists them as gem rows or pack banners. Open
 * passes its checks, asks for the billing information and creates the popup in the answer;
 * SetProducts then starts the query, and ShowRequestProductsSuccess or ShowRequestProductsError
 * ends it. The query's callbacks are static and the success one gets a Ref to the popup, so an
 * answer after the shop has gone still closes the indicator. That indicator is shared by the whole
 * class, and each new query replaces it. RefreshGemListItem repeats the query after a purchase.
 */
#include "shop/GemPurchase.h"

#include "battle/flow/PopupBattleContinueConfirm.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "net/request/NetworkIndicatorUIOnly.h"
#include "sdk/billing/QueryError.h"
#include "shell/CommonPopup.h"
#include "shell/SpecificTrade.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/BillingResumePopup.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "shop/FundSettlementMethod.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchaseInputListeners.h"
#include "shop/LimitedPackBanner.h"
#include "shop/Shop.h"
#include "shop/ShopTexts.h"

#include <string>

namespace {

// Both product types use the same scroll content, so the grid is set to fit the type listed. In a
// single column three packs take 3 x 160 + 2 x 5 = 490 in height, three gem rows 300.
constexpr engine::Vector2 GemCellSize{800, 100};
constexpr engine::Vector2 GemSpacing{0, 0};
constexpr engine::Vector2 PackCellSize{800, 160};
constexpr engine::Vector2 PackSpacing{5, 5};

void CloseMessage(CommonPopup& popup) { popup.Disappear(); }

void SetGrid(engine::Object* content, engine::Vector2 cellSize, engine::Vector2 spacing) {
    // Missing content or a missing grid component leaves the layout as the template has it.
    engine::GridLayoutGroup* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    grid->SetCellSize(cellSize);
    grid->SetSpacing(spacing);
}

void ShowDifferentUser() {
    CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::BillingUserDifferent, CloseMessage);
    const auto& other = BillingManager::UserDifferentInfo();
    engine::Object* node = popup ? popup->ActiveNode() : nullptr;
    auto* text = node ? FindNodeComponent<engine::Text>(*node, GemPurchase::DifferentUserTextPath) : nullptr;
    if (!text) return;
    // The label's own text serves as the pattern: the two placeholders are replaced and the
    // wording around them stays. With UserId 42, {different_user_id} becomes 42; without user
    // information both become empty.
    std::string content = text->GetText();
    content = ShopTexts::ReplaceAll(content, GemPurchase::DifferentUserNamePlaceholder, other ? other->UserName : "");
    content = ShopTexts::ReplaceAll(content, GemPurchase::DifferentUserIdPlaceholder,
                                    other ? std::to_string(other->UserId) : "");
    text->SetText(content);
}

}  // namespace

// Nodes are looked up by path from the popup's root, so renaming or moving one in the template
// breaks its entry here.
GemPurchase_NodeGroup::GemPurchase_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_CloseButton")),
      TitleJemPurchase(root.Find("Ref_PopFrame/Ref_TitleLabel_JemPurchase")),
      TitlePackPurchase(root.Find("Ref_PopFrame/Ref_TitleLabel_LimitedPack")),
      ScrollContent(root.Find("Ref_PopFrame/Ref_Scroll View/Ref_Viewport/Ref_Content")),
      LimitedPackScrollContent(root.Find("Ref_PopFrame/Ref_Scroll View/Ref_Viewport/Ref_LimitedPack_Banner")),
      SpecificTradeButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_SpecificTradeButton")),
      FundSettlementMethodButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_FundSettlementMethodButton")) {}

void GemPurchase::Open(PurchaseType type) {
    // Nothing is resumed or requested when the store is not supported; the message is the whole
    // result.
    if (!BillingManager::IsShopSupported()) {
        ShowBillingNotSupportError();
        return;
    }
    // The delegates are set before Resume so that a purchase resumed at once already has its
    // popups to report to.
    BillingManager::SetResumeDelegate(&BillingResumePopup::OpenStoneBillingResumeSuccess,
                                      &BillingResumePopup::OpenStoneBillingResumeFailure);
    BillingManager::Resume();
    if (BillingManager::IsUserDifferent()) {
        // Stops before the billing request, so no shop is created while the other account's
        // purchase is pending.
        ShowDifferentUser();
        return;
    }
    BillingManager::RequestGetBillingInfo([type] {
        // A second tap before the first answer came opens no second shop.
        if (Instance()) return;
        auto* popup = CreateView<GemPurchase>(BundlePath, TemplatePath);
        if (!popup) return;
        // The nodes have to be resolved before SetProducts, whose answer puts its rows under
        // ScrollContent; an empty group would list nothing.
        popup->m_NodeGroup = GemPurchase_NodeGroup(popup->GetObject());
        const bool gems = type == PurchaseType::GemPurchase;
        // One title is switched on and the other off, so the template's initial state does not
        // matter.
        if (engine::Object* title = popup->m_NodeGroup.TitleJemPurchase.Get()) title->SetActive(gems);
        if (engine::Object* title = popup->m_NodeGroup.TitlePackPurchase.Get()) title->SetActive(!gems);
        SetProducts(engine::Ref<GemPurchase>(popup), type);
        popup->Appear();
    });
}

GemPurchase* GemPurchase::Instance() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    // A shop that is already disappearing is passed over, so a new one can open while the old one
    // is still closing.
    for (engine::Object* root : runtime->Roots())
        for (GemPurchase* shop : root->GetComponentsInChildren<GemPurchase>())
            if (!shop->IsRunningDisappearEnumeartor()) return shop;
    return nullptr;
}

void GemPurchase::SetProducts(const engine::Ref<GemPurchase>& popup, PurchaseType type) {
    // The type is stored on the popup because the answer reads it there to choose rows or banners,
    // and a later refresh queries with it again.
    if (popup) popup->m_PurchaseType = type;
    // A query still under way gives its indicator up to this one.
    CloseNetworkIndicator();
    m_NetworkIndicator = NetworkIndicatorUIOnly::Create();
    // The callback carries the popup's Ref rather than a pointer, as the shop may be closed before
    // the products arrive.
    BillingManager::RequestProducts(
        type, [popup](const std::vector<GemShopProduct>& products) { ShowRequestProductsSuccess(popup, products); },
        &ShowRequestProductsError);
}

void GemPurchase::ShowRequestProductsSuccess(const engine::Ref<GemPurchase>& popup,
                                             const std::vector<GemShopProduct>& products) {
    // When the popup or its content is gone the products are dropped, and the code goes straight
    // on to closing the indicator.
    engine::Object* content = popup ? popup->m_NodeGroup.ScrollContent.Get() : nullptr;
    if (popup && content) {
        const engine::Ref<GemPurchase> shop = popup;
        if (popup->m_PurchaseType == PurchaseType::GemPurchase) {
            for (const GemShopProduct& product : products) {
                SetGrid(content, GemCellSize, GemSpacing);
                GemListItem* row = GemListItem::Create(product, content);
                // A row that could not be created is skipped and the rest are still listed;
                // banners below are treated the same way.
                if (!row) continue;
                // The row hands this action on to purchase popups that may outlive the shop, so
                // the Ref is tested when the action runs.
                row->Init([shop] {
                    if (shop) shop->RefreshGemListItem();
                });
            }
        } else {
            SetGrid(content, PackCellSize, PackSpacing);
            for (const GemShopProduct& product : products) {
                LimitedPackBanner* banner = LimitedPackBanner::Create(product);
                if (!banner) continue;
                banner->GetObject().SetParent(content, false);
                // Banners are made without a parent and need the content set before they appear,
                // unlike gem rows, which get their parent in Create.
                banner->Appear();
            }
        }
    }
    CloseNetworkIndicator();
}

void GemPurchase::ShowRequestProductsError(const Tessera::Billing::QueryError& error) {
    // The blocking indicator goes first, so that it does not cover the message that follows.
    CloseNetworkIndicator();
    CommonPopup::Open(error.IsStillPurchasing() ? CommonPopupSmallNode::StillPurchasing
                                                : CommonPopupSmallNode::RequestProductsError,
                      CloseMessage);
}

void GemPurchase::ShowBillingNotSupportError() { CommonPopup::Open(CommonPopupSmallNode::BillingNotSupported, CloseMessage); }

void GemPurchase::RefreshGemListItem() {
    // The answer only adds rows, so the old ones must go first or each product would be listed
    // twice. The rows destroyed include the one whose purchase asked for the refresh.
    if (engine::Object* content = m_NodeGroup.ScrollContent.Get())
        for (engine::Object* child : content->Children()) GetObject().GetRuntime().Destroy(*child);
    SetProducts(engine::Ref<GemPurchase>(this), m_PurchaseType);
}

void GemPurchase::Close() {
    // The close button and the back key can both land here, and a second call during the closing
    // is ignored.
    if (IsRunningDisappearEnumeartor()) return;
    Disappear();
}

void GemPurchase::OpenSpecificTrade() const {
    // Create may give no popup, in which case the button does nothing.
    if (SpecificTrade* popup = SpecificTrade::Create()) popup->Appear();
}

void GemPurchase::OpenFundSettlementMethod() const {
    if (FundSettlementMethod* popup = FundSettlementMethod::Create()) popup->Appear();
}

std::optional<InputListenerClass> GemPurchase::InputListenerType() const {
    return InputListenerClass::Of<GemPurchase_InputListener>();
}

bool GemPurchase::IsQuerying() { return m_NetworkIndicator != nullptr; }

void GemPurchase::OnBeforeDisappear() {
    const engine::Runtime& runtime = GetObject().GetRuntime();
    // Each view behind the shop is looked up now and skipped when absent, because the shop can be
    // opened from different places.
    if (Shop* shop = runtime.FindObjectOfType<Shop>()) shop->Refresh();
    if (auto* continuePopup = runtime.FindObjectOfType<PopupBattleContinueConfirm>()) {
        continuePopup->Refresh();
        // Alpha 1 makes the continue popup fully opaque, whatever value it had while the shop was
        // open.
        if (auto* group = continuePopup->GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
    if (ContinueGemPurchaseConfirm* offer = ContinueGemPurchaseConfirm::Instance()) offer->CloseByGemPurchase();
}

void GemPurchase::OnDestroy() {
    // Nothing is left to list the products in: the indicator must not outlive the shop.
    CloseNetworkIndicator();
    PopupBase::OnDestroy();
}

void GemPurchase::CloseNetworkIndicator() {
    // The shared pointer is emptied before Disappear, so the paths that may each call this, a new
    // query, an answer and the shop's destruction, close an indicator once.
    if (const auto indicator = std::exchange(m_NetworkIndicator, nullptr)) indicator->Disappear();
}
