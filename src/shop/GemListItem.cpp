/*
 * Fills one gem product row and carries its tap through to a finished or failed purchase. Select
 * runs the birth month step, ShowPurchaseConfirm branches by age, and both branches end in
 * PurchaseConfirm, whose OK calls Purchase. Popups and the store answer later, when the list may
 * already have been rebuilt without this row, so the callbacks hold a Ref and test it, and the
 * store's answers also carry their own copy of the refresh action. The indicator in m_Purchase
 * marks a running purchase and blocks a second tap until an answer, Update or OnDestroy closes it.
 */
#include "shop/GemListItem.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/GemPurchase.h"
#include "shop/GemPurchaseInputListeners.h"
#include "shop/MinorPurchaseConfirm.h"
#include "shop/ShopTexts.h"

#include <string>
#include <utility>

namespace {

using Tessera::Billing::PurchaseError;

constexpr const char* HeaderPath = "Ref_GemPurchase_Item/GemPurchase_Header";
// Paid and free numbers share the same last node name, so the parent part of the path is what
// tells them apart.
constexpr const char* PaidPath = "Ref_GemPurchase_Bonus/Ref_Gem_Compensation/Ref_GemCompensation_Number";
constexpr const char* FreePath = "Ref_GemPurchase_Bonus/Ref_Gem_Free/Ref_GemCompensation_Number";
constexpr const char* FreeLinePath = "Ref_GemPurchase_Bonus/Ref_Gem_Free";
constexpr const char* FreeSignPath = "Ref_GemPurchase_Bonus/GemAndText";
constexpr const char* PricePath = "Ref_GemPurchase_Price/Ref_GemPurchase_PriceText";
constexpr const char* OnceADayPath = "Ref_GemPurchase_Sale/Ref_Once_A_Day_Text";
constexpr const char* FirstTimePath = "Ref_GemPurchase_Sale/Ref_FirstTime_Text";
constexpr const char* SalePath = "Ref_GemPurchase_Sale/Ref_Sale_Text";
constexpr const char* IconFolder = "Ref_GemIcon/";
// These last three paths are looked up from a popup's active node, not from the row.
constexpr const char* GemCountPath = "Ref_PurchaseGemCount_Text";
constexpr const char* PriceCountPath = "Ref_PurchasePriceCount_Text";
constexpr const char* ResultGemPath = "Ref_GemPurchaseResult_GemText";

// A node or text component that is not found is skipped without a log, so a changed template shows
// up as an unfilled label.
void SetText(const engine::Object& root, const char* path, const std::string& text) {
    if (auto* label = FindNodeComponent<engine::Text>(root, path)) label->SetText(text);
}

void SetActive(const engine::Object& root, const std::string& path, bool active) {
    if (engine::Object* node = root.Find(path)) node->SetActive(active);
}

/// The popup's OK: the close, then the list's rebuild.
CommonPopup::Action CloseAndRefresh(GemListItem::Action onRefreshGemList) {
    // The callback owns its copy of the action, because the refresh destroys the rows, including
    // the one that opened the popup.
    return [refresh = std::move(onRefreshGemList)](CommonPopup& popup) {
        popup.Disappear();
        if (refresh) refresh();
    };
}

/// A button's answer runs once: a second press of the same popup in its closing is ignored.
bool Closing(CommonPopup& popup) {
    // True means the popup was already going and the caller must do nothing; false means this
    // press started the close and may act.
    if (popup.IsRunningDisappearEnumeartor()) return true;
    popup.Disappear();
    return false;
}

}  // namespace

GemListItem* GemListItem::Create(const GemShopProduct& product, engine::Object* parent) {
    auto* row = CreateView<GemListItem>(BundlePath, TemplatePath, parent);
    if (!row) return nullptr;
    // The row keeps its own copy of the product, so the list it was made from may go away before
    // the tap.
    row->m_GemProduct = product;
    row->GetObject().AddComponent<GemListItemInputListener>();
    return row;
}

void GemListItem::Init(Action onUpdateGemList) {
    OnRefreshGemList = std::move(onUpdateGemList);
    if (!m_GemProduct) return;
    const GemShopProduct& product = *m_GemProduct;
    const engine::Object& root = GetObject();
    SetText(root, HeaderPath, product.Title());
    SetText(root, PaidPath, std::to_string(product.PaidAmount()));
    // A product without free gems hides both the plus part and the free line. Nothing here turns
    // them on again, so Init expects a freshly created row.
    if (product.FreeAmount() != 0) {
        SetText(root, FreePath, std::to_string(product.FreeAmount()));
    } else {
        SetActive(root, FreeSignPath, false);
        SetActive(root, FreeLinePath, false);
    }
    SetText(root, PricePath, product.FormattedPrice());
    // At most one sale label shows, in the order once a day, first time, sale. A product that is
    // both day limited and on sale gives onceADay true and sale false, so just the first label
    // appears.
    const bool onceADay = product.IsDayLimitedSale();
    const bool firstTime = !onceADay && product.IsFirstTimeSale();
    const bool sale = !onceADay && !firstTime && product.IsSale();
    SetActive(root, OnceADayPath, onceADay);
    SetActive(root, FirstTimePath, firstTime);
    SetActive(root, SalePath, sale);
    // Icons 1 to GemIconCount are all hidden before one is shown, so the template's own active
    // icon cannot stay beside the right one. An ImagePath of Ref_Gem_3 would switch on
    // Ref_GemIcon/Ref_Gem_3; an empty one leaves the row without an icon.
    for (int32_t icon = 1; icon <= GemIconCount; ++icon)
        SetActive(root, std::string(IconFolder) + "Ref_Gem_" + std::to_string(icon), false);
    if (!product.ImagePath().empty()) SetActive(root, IconFolder + product.ImagePath(), true);
}

void GemListItem::Select() {
    if (!m_GemProduct || IsPurchasing() || !IsShopNearest()) return;
    const engine::Ref<GemListItem> self = this;
    GemProductPurchase::AfterBirthMonth(m_GemProduct->ProductId(), [self] {
        if (self) self->ShowPurchaseConfirm();
    });
}

void GemListItem::ShowPurchaseConfirm() {
    if (!m_GemProduct) return;
    // Bare this is enough here because ByAge calls the chosen action before it returns and does
    // not keep it.
    GemProductPurchase::ByAge(*m_GemProduct, [this] { PurchaseConfirm(); }, [this] { ShowPurchaseConfirmUnder20(); });
}

void GemListItem::ShowPurchaseConfirmUnder20() {
    const engine::Ref<GemListItem> self = this;
    MinorPurchaseConfirm::Open([self] {
        if (self) self->PurchaseConfirm();
    });
}

void GemListItem::PurchaseConfirm() {
    if (!m_GemProduct) return;
    const engine::Ref<GemListItem> self = this;
    CommonPopup* popup = CommonPopup::Open(
        CommonPopupMiddleNode::GemPurchaseConfirm,
        [self](CommonPopup& confirm) {
            // Closing must be asked first: it closes the popup on the first press and stops a
            // second press from reaching Purchase again.
            if (!Closing(confirm) && self) self->Purchase();
        },
        [](CommonPopup& confirm) { Closing(confirm); });
    // The texts are filled after opening, as the node belongs to the opened popup; with no popup
    // or node there is nothing to fill.
    if (engine::Object* node = popup ? popup->ActiveNode() : nullptr) {
        SetText(*node, GemCountPath, std::to_string(m_GemProduct->TotalAmount()));
        SetText(*node, PriceCountPath, ShopTexts::GroupedOrEmpty(m_GemProduct->Price()));
    }
}

void GemListItem::Purchase() {
    if (!m_GemProduct) return;
    const engine::Ref<GemListItem> self = this;
    // The refresh action is copied into each answer, so the list can still be rebuilt from the
    // popup's OK when this row is gone by then.
    m_Purchase.Start(
        *m_GemProduct, CloseAndRefresh(OnRefreshGemList),
        [self, refresh = OnRefreshGemList](const Tessera::Billing::Product& product) {
            if (self) self->ShowPurchaseFinished(product);
            else ShowFinished(product, refresh);
        },
        [self, refresh = OnRefreshGemList](const PurchaseError& error) {
            // The blocking indicator goes before the failure is reported and its popup opens. A
            // destroyed row needs no close here, since OnDestroy has done it.
            if (self) self->m_Purchase.CloseNetworkIndicator();
            GemProductPurchase::ReportFailure(error, [error, refresh] { ShowPurchaseError(error, refresh); });
        });
}

void GemListItem::ShowPurchaseFinished(const Tessera::Billing::Product& product) {
    m_Purchase.CloseNetworkIndicator();
    ShowFinished(product, OnRefreshGemList);
}

void GemListItem::ShowFinished(const Tessera::Billing::Product& product, const Action& onRefreshGemList) {
    // The store's answer supplies just the id; the gem amount shown comes from the product
    // BillingManager knows under it. Without such a product no result popup opens.
    const std::optional<GemShopProduct> bought = BillingManager::GetProduct(product.Id());
    if (!bought) return;
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::GemPurchaseResult, CloseAndRefresh(onRefreshGemList));
    if (engine::Object* node = popup ? popup->ActiveNode() : nullptr)
        SetText(*node, ResultGemPath, std::to_string(bought->TotalAmount()));
}

void GemListItem::ShowPurchaseError(const PurchaseError& error, Action onRefreshGemList) {
    // Errors without a popup node end silently, and the list is not rebuilt for them.
    if (const auto node = GemProductPurchase::ErrorPopupNode(error))
        CommonPopup::Open(*node, CloseAndRefresh(std::move(onRefreshGemList)));
}

void GemListItem::Update() {
    ViewBase::Update();
    // Polled each frame because a store that drops its callbacks calls nothing that could release
    // the row.
    m_Purchase.CloseWhenDropped("gem shop");
}

void GemListItem::OnDestroy() {
    // The row is what polls and closes this indicator, so it has to be closed before the row goes.
    m_Purchase.CloseNetworkIndicator();
    ViewBase::OnDestroy();
}

bool GemListItem::IsShopNearest() const {
    const GemPurchase* shop = GetObject().GetComponentInParent<GemPurchase>();
    // A row with no shop above it may be tapped; inside a shop the tap counts only while that shop
    // is topmost and not closing.
    return !shop || (!shop->IsRunningDisappearEnumeartor() && shop->IsNeareset());
}
