/*
 * Presents a limited pack and takes its purchase from the button to the result. Create stores the
 * product and Init fills the nodes. Select then leads through the birth month and the age check to
 * Purchase, with MinorPurchaseConfirm in between on one branch. Start reports back to
 * ShowPurchaseFinished or, after the failure has been logged, to ShowPurchaseError. Both set or
 * clear m_ForceDisappear, which OnAfterDisappear reads to decide whether the gem shop closes too.
 * Callbacks that may outlive the offer hold an engine::Ref and test it first.
 */
#include "shop/LimitedPackConfirm.h"

#include "content/AssetBundleCache.h"
#include "content/MasterShopProductContent.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "settings/links/Deeplink.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackRules.h"
#include "shop/MinorPurchaseConfirm.h"
#include "shop/ProductDetail.h"
#include "shop/ShopInputListeners.h"
#include "shop/ShopTexts.h"

#include <string>
#include <utility>

namespace {

using Tessera::Billing::PurchaseError;

constexpr const char* Content = "Ref_PopFrame/Ref_Scroll View/Ref_Viewport/Ref_Content/";

std::string ContentPath(const char* rest) { return std::string(Content) + rest; }

void ShowOfferNode(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

// Works on the label's present text, so the template must contain the placeholder. Once it is
// replaced, a second call with another value finds nothing to change.
void Replace(const engine::Ref<engine::Text>& label, const char* placeholder, const std::string& value) {
    if (engine::Text* text = label.Get()) text->SetText(ShopTexts::ReplaceAll(text->GetText(), placeholder, value));
}

void CloseMessage(CommonPopup& popup) { popup.Disappear(); }

/// A button's answer runs once: a second press of the same popup in its closing is ignored.
bool Closing(CommonPopup& popup) {
    // True tells the caller to drop the press. False means that this press has just started the
    // closing and its action may go on.
    if (popup.IsRunningDisappearEnumeartor()) return true;
    popup.Disappear();
    return false;
}

}  // namespace

// Ref＿Startat and Ref＿Endat contain a full-width underscore, unlike the other names. Retyping them
// with an ASCII one changes the path that is looked up.
LimitedPackConfirm_NodeGroup::LimitedPackConfirm_NodeGroup(const engine::Object& root)
    : BannerImage(FindNodeComponent<engine::Image>(root, ContentPath("Ref_LimitedPack_Banner"))),
      TitleShopNameText(FindNodeComponent<engine::Text>(root, ContentPath("Ref_Title/Ref_ShopName/Ref_ShopName_Text"))),
      TitleLimitedAmountText(
          FindNodeComponent<engine::Text>(root, ContentPath("Ref_Title/Ref_ShopName/Ref_LimitedAmount_Text"))),
      TitlePriceText(FindNodeComponent<engine::Text>(root, ContentPath("Ref_Title/Ref_Price/Ref_Price_Text"))),
      PeriodTop(root.Find(ContentPath("Ref_Period"))),
      PeriodStartAtText(FindNodeComponent<engine::Text>(root, ContentPath("Ref_Period/Ref＿Startat"))),
      PeriodEndAtText(FindNodeComponent<engine::Text>(root, ContentPath("Ref_Period/Ref＿Endat"))),
      ProductTitle(FindNodeComponent<engine::Text>(root, ContentPath("Ref_Product/Ref_Title"))),
      ProductDetail(root.Find(ContentPath("Ref_Product/Ref_ProductDetail"))),
      MoreDetail(root.Find(ContentPath("Ref_Product/Ref_MoreDetail"))),
      MoreDetailButton(FindNodeComponent<engine::Button>(root, ContentPath("Ref_Product/Ref_MoreDetail/Ref_MoreDetail_Button"))),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_CancelButton")),
      PurchaseButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_PurchaseButton")) {}

// The order matters: Init dereferences m_GemProduct and its pack row, so the row is checked first
// and the product stored before Init runs.
LimitedPackConfirm* LimitedPackConfirm::Create(const GemShopProduct& product) {
    if (!product.ShopPack()) {
        engine::Log(engine::LogLevel::Warning, "gem shop: the pack product " + product.ProductId() +
                                                   " has no pack row; no offer");
        return nullptr;
    }
    auto* offer = CreateView<LimitedPackConfirm>(BundlePath, TemplatePath);
    if (!offer) return nullptr;
    offer->m_GemProduct = product;
    offer->Init();
    return offer;
}

void LimitedPackConfirm::Init() {
    m_NodeGroup = LimitedPackConfirm_NodeGroup(GetObject());
    const GemShopProduct& product = *m_GemProduct;
    const MasterVirtualMoneyShopPack& pack = *product.ShopPack();
    // Without a picture the image keeps the sprite it has in the template.
    if (engine::Image* banner = m_NodeGroup.BannerImage.Get())
        if (auto picture = AssetBundleCache::GetSprite(LimitedPackRules::BannerPicturePath(pack.shop_id())))
            banner->SetSprite(std::move(picture));
    Replace(m_NodeGroup.TitleShopNameText, ShopNamePlaceholder, product.Title());
    const int32_t remain = BillingManager::GetPackRemainCount(pack);
    // Both -1 and 0 hide the amount label, as neither is a number of purchases to offer. A remain
    // of 3 puts "3" in place of <limit_count>.
    if (remain != -1 && remain != 0) {
        Replace(m_NodeGroup.TitleLimitedAmountText, LimitCountPlaceholder, std::to_string(remain));
    } else if (engine::Text* amount = m_NodeGroup.TitleLimitedAmountText.Get()) {
        amount->GetObject().SetActive(false);
    }
    if (engine::Text* price = m_NodeGroup.TitlePriceText.Get()) price->SetText(product.FormattedPrice());

    const DateTime start = BillingManager::GetShopPackStartAt(pack.shop_id());
    const DateTime end = BillingManager::GetShopPackEndAt(pack.shop_id());
    // Without a period the two date labels are switched off along with their heading node, so no
    // unfilled template text can show.
    if (!LimitedPackRules::HasPeriod(start, end)) {
        ShowOfferNode(m_NodeGroup.PeriodTop, false);
        if (engine::Text* text = m_NodeGroup.PeriodStartAtText.Get()) text->GetObject().SetActive(false);
        if (engine::Text* text = m_NodeGroup.PeriodEndAtText.Get()) text->GetObject().SetActive(false);
    } else {
        if (engine::Text* text = m_NodeGroup.PeriodStartAtText.Get()) text->SetText(LimitedPackRules::PeriodText(start));
        if (engine::Text* text = m_NodeGroup.PeriodEndAtText.Get()) text->SetText(LimitedPackRules::PeriodEndText(end));
    }
    // A null content, or one whose row cannot be created, is left out and the others are still
    // listed.
    if (engine::Object* rows = m_NodeGroup.ProductDetail.Get())
        for (const auto& content : product.GetContents())
            if (content)
                if (::ProductDetail* row = ::ProductDetail::Create(*content, rows)) {
                    row->GetObject().SetParent(rows, false);
                    row->Appear();
                }
    Replace(m_NodeGroup.ProductTitle, ShopNamePlaceholder, product.Title());
    m_ForceDisappear = false;
    // OnMoreDateil would have no link to pass on, so its part of the offer is hidden.
    if (product.InfoLink().empty()) ShowOfferNode(m_NodeGroup.MoreDetail, false);
}

void LimitedPackConfirm::Select() {
    // A second press while the birth month's registration or a confirmation lies over the offer opens
    // no second one.
    if (!m_GemProduct || IsPurchasing() || IsRunningDisappearEnumeartor() || !IsNeareset()) return;
    const engine::Ref<LimitedPackConfirm> self = this;
    // The answer can come after the offer has been destroyed, for example when the player has to
    // register a month first; the Ref is then null and the purchase stops here.
    GemProductPurchase::AfterBirthMonth(m_GemProduct->ProductId(), [self] {
        if (self) self->ShowPurchaseConfirm();
    });
}

void LimitedPackConfirm::ShowPurchaseConfirm() {
    if (!m_GemProduct) return;
    GemProductPurchase::ByAge(*m_GemProduct, [this] { Purchase(); }, [this] { ShowPurchaseConfirmUnder20(); });
}

void LimitedPackConfirm::ShowPurchaseConfirmUnder20() {
    const engine::Ref<LimitedPackConfirm> self = this;
    // Opening the confirmation buys nothing: Purchase runs only from its callback, and only if the
    // offer still exists.
    MinorPurchaseConfirm::Open([self] {
        if (self) self->Purchase();
    });
}

void LimitedPackConfirm::Purchase() {
    if (!m_GemProduct) return;
    const engine::Ref<LimitedPackConfirm> self = this;
    // Exactly one product is handed over, and both outcomes end in a method that first closes the
    // network indicator. The lambdas hold self, not this, because the store may answer after the
    // offer has gone.
    m_Purchase.Start(
        *m_GemProduct, CloseMessage,
        [self](const Tessera::Billing::Product& product) {
            if (self) self->ShowPurchaseFinished(product);
        },
        [self](const PurchaseError& error) {
            // Shown after the log whatever its outcome: a failed log must not leave the offer blocked.
            GemProductPurchase::ReportFailure(error, [self, error] {
                if (self) self->ShowPurchaseError(error);
            });
        });
}

void LimitedPackConfirm::ShowPurchaseFinished(const Tessera::Billing::Product& product) {
    // Comes before the product lookup, which can return early; otherwise the indicator would stay
    // over the offer for a product that BillingManager does not know.
    m_Purchase.CloseNetworkIndicator();
    if (!BillingManager::GetProduct(product.Id())) return;
    const engine::Ref<LimitedPackConfirm> self = this;
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::LimitedPackPurchaseResult, [self](CommonPopup& result) {
        // Closing has to be tested first. It also starts the result popup's disappearance, which
        // must happen even when the offer no longer exists.
        if (Closing(result) || !self) return;
        // Set before OnCancel, because OnAfterDisappear reads it at the end of the closing that
        // OnCancel starts.
        self->m_ForceDisappear = true;
        self->OnCancel();
    });
    // Only the header of the node now active in the popup is filled in. If the popup, node or text
    // is not there, the purchase result is still shown or closed as usual.
    if (engine::Object* node = popup ? popup->ActiveNode() : nullptr)
        if (auto* header = FindNodeComponent<engine::Text>(*node, ResultHeaderPath))
            header->SetText(ShopTexts::ReplaceAll(header->GetText(), ShopNamePlaceholder, m_GemProduct->Title()));
}

void LimitedPackConfirm::ShowPurchaseError(const PurchaseError& error) {
    m_Purchase.CloseNetworkIndicator();
    // Every failure but a cancel closes the offer and the gem shop once its message is gone.
    m_ForceDisappear = !error.IsCancelled();
    // Some errors may have no popup node; no message is opened for them, but the flag above is set
    // all the same.
    if (const auto node = GemProductPurchase::ErrorPopupNode(error)) CommonPopup::Open(*node, CloseMessage);
}

void LimitedPackConfirm::OnMoreDateil() const {
    if (m_GemProduct) Deeplink::Jump(InformationLink, m_GemProduct->InfoLink(), "");
}

void LimitedPackConfirm::OnCancel() {
    // A second press during the closing is ignored, so Disappear is not started again.
    if (IsRunningDisappearEnumeartor()) return;
    Disappear();
}

std::optional<InputListenerClass> LimitedPackConfirm::InputListenerType() const {
    return InputListenerClass::Of<LimitedPackConfirm_InputListener>();
}

void LimitedPackConfirm::Update() {
    PopupBase::Update();
    m_Purchase.CloseWhenDropped("limited pack");
}

void LimitedPackConfirm::OnAfterDisappear() {
    PopupBase::OnAfterDisappear();
    // The flag closes nothing by itself; it takes effect here, once the offer has disappeared.
    // After a cancelled purchase it is false, so leaving the offer returns the player to the open
    // gem shop. After a success it is true and the shop closes as well.
    if (!m_ForceDisappear) return;
    if (GemPurchase* shop = GemPurchase::Instance()) shop->Close();
}

void LimitedPackConfirm::OnDestroy() {
    // An offer destroyed in the middle of a purchase must not leave its blocking indicator on the
    // screen, so this is done before the base class tears down.
    m_Purchase.CloseNetworkIndicator();
    PopupBase::OnDestroy();
}
