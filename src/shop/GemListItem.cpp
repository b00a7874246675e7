#include "shop/GemListItem.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "net/request/NetworkIndicatorUIOnly.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "shell/CommonPopup.h"
#include "shell/TalvaneDebug.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/BirthDateRegistration.h"
#include "shop/GemPurchase.h"
#include "shop/GemPurchaseInputListeners.h"
#include "shop/MinorPurchaseConfirm.h"
#include "shop/PurchaseLimit.h"
#include "shop/ShopTexts.h"

#include <string>
#include <utility>

namespace {

using Tessera::Billing::PurchaseError;

constexpr const char* HeaderPath = "Ref_GemPurchase_Item/GemPurchase_Header";
constexpr const char* PaidPath = "Ref_GemPurchase_Bonus/Ref_Gem_Compensation/Ref_GemCompensation_Number";
constexpr const char* FreePath = "Ref_GemPurchase_Bonus/Ref_Gem_Free/Ref_GemCompensation_Number";
constexpr const char* FreeLinePath = "Ref_GemPurchase_Bonus/Ref_Gem_Free";
constexpr const char* FreeSignPath = "Ref_GemPurchase_Bonus/GemAndText";
constexpr const char* PricePath = "Ref_GemPurchase_Price/Ref_GemPurchase_PriceText";
constexpr const char* OnceADayPath = "Ref_GemPurchase_Sale/Ref_Once_A_Day_Text";
constexpr const char* FirstTimePath = "Ref_GemPurchase_Sale/Ref_FirstTime_Text";
constexpr const char* SalePath = "Ref_GemPurchase_Sale/Ref_Sale_Text";
constexpr const char* IconFolder = "Ref_GemIcon/";
constexpr const char* GemCountPath = "Ref_PurchaseGemCount_Text";
constexpr const char* PriceCountPath = "Ref_PurchasePriceCount_Text";
constexpr const char* ResultGemPath = "Ref_GemPurchaseResult_GemText";

void SetText(const engine::Object& root, const char* path, const std::string& text) {
    if (auto* label = FindNodeComponent<engine::Text>(root, path)) label->SetText(text);
}

void SetActive(const engine::Object& root, const std::string& path, bool active) {
    if (engine::Object* node = root.Find(path)) node->SetActive(active);
}

/// The popup's OK: the close, then the list's rebuild.
CommonPopup::Action CloseAndRefresh(GemListItem::Action onRefreshGemList) {
    return [refresh = std::move(onRefreshGemList)](CommonPopup& popup) {
        popup.Disappear();
        if (refresh) refresh();
    };
}

/// A button's answer runs once: a second press of the same popup in its closing is ignored.
bool Closing(CommonPopup& popup) {
    if (popup.IsRunningDisappearEnumeartor()) return true;
    popup.Disappear();
    return false;
}

}  // namespace

GemListItem* GemListItem::Create(const GemShopProduct& product, engine::Object* parent) {
    auto* row = CreateView<GemListItem>(BundlePath, TemplatePath, parent);
    if (!row) return nullptr;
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
    if (product.FreeAmount() != 0) {
        SetText(root, FreePath, std::to_string(product.FreeAmount()));
    } else {
        SetActive(root, FreeSignPath, false);
        SetActive(root, FreeLinePath, false);
    }
    SetText(root, PricePath, product.FormattedPrice());
    const bool onceADay = product.IsDayLimitedSale();
    const bool firstTime = !onceADay && product.IsFirstTimeSale();
    const bool sale = !onceADay && !firstTime && product.IsSale();
    SetActive(root, OnceADayPath, onceADay);
    SetActive(root, FirstTimePath, firstTime);
    SetActive(root, SalePath, sale);
    for (int32_t icon = 1; icon <= GemIconCount; ++icon)
        SetActive(root, std::string(IconFolder) + "Ref_Gem_" + std::to_string(icon), false);
    if (!product.ImagePath().empty()) SetActive(root, IconFolder + product.ImagePath(), true);
}

void GemListItem::Select() {
    if (!m_GemProduct || IsPurchasing() || !IsShopNearest()) return;
    if (BillingManager::IsBirthInputed()) {
        ShowPurchaseConfirm();
    } else {
        const engine::Ref<GemListItem> self = this;
        BirthDateRegistration::Open(
            [self] {
                TalvaneDebug::Log(">>> 誕生月登録 成功 <<<", TalvaneDebug::LogTarget::Standard);
                if (self) self->ShowPurchaseConfirm();
            },
            [] { TalvaneDebug::Log(">>> 誕生月登録 失敗 <<<", TalvaneDebug::LogTarget::Standard); });
    }
    TalvaneDebug::Log(m_GemProduct->ProductId(), TalvaneDebug::LogTarget::Standard);
}

void GemListItem::ShowPurchaseConfirm() {
    if (!m_GemProduct) return;
    if (BillingManager::IsAdult()) PurchaseConfirm();
    else if (BillingManager::ValidatePurchaseLimit(*m_GemProduct)) ShowPurchaseConfirmUnder20();
    else PurchaseLimit::Open();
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
            if (!Closing(confirm) && self) self->Purchase();
        },
        [](CommonPopup& confirm) { Closing(confirm); });
    if (engine::Object* node = popup ? popup->ActiveNode() : nullptr) {
        SetText(*node, GemCountPath, std::to_string(m_GemProduct->TotalAmount()));
        SetText(*node, PriceCountPath, ShopTexts::GroupedOrEmpty(m_GemProduct->Price()));
    }
}

void GemListItem::Purchase() {
    if (!m_GemProduct || IsPurchasing()) return;
    if (int64_t{BillingManager::TotalGemAmount()} + m_GemProduct->TotalAmount() > MaxGemAmount) {
        CommonPopup::Open(CommonPopupSmallNode::GemPurchaseMaxError, CloseAndRefresh(OnRefreshGemList));
        return;
    }
    m_NetworkIndicator = NetworkIndicatorUIOnly::Create();
    // The answers hold the watch; a store that drops them unanswered lets it expire (see Update).
    const auto watch = std::make_shared<const char>(0);
    m_PurchaseWatch = watch;
    const engine::Ref<GemListItem> self = this;
    BillingManager::PurchaseRequest(
        m_GemProduct->ProductId(),
        [self, refresh = OnRefreshGemList, watch](const Tessera::Billing::Product& product) {
            if (self) self->ShowPurchaseFinished(product);
            else ShowFinished(product, refresh);
        },
        [self, refresh = OnRefreshGemList, watch](const PurchaseError& error) {
            if (self) self->CloseNetworkIndicator();
            ReportFailure(error, refresh);
        });
}

void GemListItem::ShowPurchaseFinished(const Tessera::Billing::Product& product) {
    CloseNetworkIndicator();
    ShowFinished(product, OnRefreshGemList);
}

void GemListItem::ShowFinished(const Tessera::Billing::Product& product, const Action& onRefreshGemList) {
    const std::optional<GemShopProduct> bought = BillingManager::GetProduct(product.Id());
    if (!bought) return;
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::GemPurchaseResult, CloseAndRefresh(onRefreshGemList));
    if (engine::Object* node = popup ? popup->ActiveNode() : nullptr)
        SetText(*node, ResultGemPath, std::to_string(bought->TotalAmount()));
}

void GemListItem::ReportFailure(const PurchaseError& error, Action onRefreshGemList) {
    const PurchaseOperationStatus status = error.IsCancelled() ? PurchaseOperationStatus::CANCEL : PurchaseOperationStatus::FAILURE;
    // The error follows the log whether the log succeeded or not: a failed log must not hide it.
    const auto show = [error, refresh = std::move(onRefreshGemList)] { ShowPurchaseError(error, refresh); };
    BillingManager::SaveOperationRequest(error.ProductId(), status, show, show);
}

void GemListItem::ShowPurchaseError(const PurchaseError& error, Action onRefreshGemList) {
    using Tessera::Billing::PurchasedResponseKind;
    CommonPopupSmallNode node = CommonPopupSmallNode::GemPurchaseError;
    if (error.IsCancelled()) node = CommonPopupSmallNode::GemPurchaseCancel;
    else if (error.IsDeferredOnPlatformPurchase()) node = CommonPopupSmallNode::DeferredOnPlatform;
    else if (error.IsFailedOnRefreshReceipt()) node = CommonPopupSmallNode::FailedOnRefreshReceipt;
    else if (error.GetPurchasedResponseKind() == PurchasedResponseKind::FailedToConnectToAppStore)
        node = CommonPopupSmallNode::FailedToConnectToAppStore;
    else if (error.IsBillingNotSupported()) node = CommonPopupSmallNode::BillingNotSupported;
    else if (error.IsFailedOnPrePurchase() || error.IsCanceledByAppPausing()) return;
    CommonPopup::Open(node, CloseAndRefresh(std::move(onRefreshGemList)));
}

void GemListItem::Update() {
    ViewBase::Update();
    if (IsPurchasing() && m_PurchaseWatch.expired()) {
        engine::Log(engine::LogLevel::Warning, "gem shop: the store ended the purchase of " +
                                                   (m_GemProduct ? m_GemProduct->ProductId() : std::string()) +
                                                   " without an answer");
        CloseNetworkIndicator();
    }
}

void GemListItem::OnDestroy() {
    CloseNetworkIndicator();
    ViewBase::OnDestroy();
}

void GemListItem::CloseNetworkIndicator() {
    if (const auto indicator = std::exchange(m_NetworkIndicator, nullptr)) indicator->Disappear();
}

bool GemListItem::IsShopNearest() const {
    const GemPurchase* shop = GetObject().GetComponentInParent<GemPurchase>();
    return !shop || (!shop->IsRunningDisappearEnumeartor() && shop->IsNeareset());
}
