/*
 * Shows the outcome of a resumed purchase: a success opens one of two result popups, a failure
 * opens nothing. The product's row in the platform table picks the popup, and the pack variant
 * also raises the present badge while MyPage is the active scene. Texts are filled in after the
 * popup is opened, and a missing popup, node or text component merely leaves that text as it was.
 */
#include "shop/BillingResumePopup.h"

#include "content/MasterShopProduct.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "net/RewardRecords.h"
#include "sdk/billing/Product.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "shop/BillingManager.h"
#include "shop/GemShopProduct.h"
#include "shop/ShopTexts.h"
#include "state/SaveData.h"

#include <string>

namespace {

constexpr const char* GemTextPath = "Ref_GemPurchaseResult_GemText";
constexpr const char* PackHeaderPath = "Ref_GemPurchaseResult_HeaderText";
constexpr const char* ShopNamePlaceholder = "<shop_name>";
constexpr int32_t GemShopType = 1;

void CloseMessage(CommonPopup& popup) { popup.Disappear(); }

void ShowGems(const GemShopProduct& product) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::GemPurchaseResult, CloseMessage);
    engine::Object* node = popup ? popup->ActiveNode() : nullptr;
    if (auto* text = node ? FindNodeComponent<engine::Text>(*node, GemTextPath) : nullptr)
        text->SetText(std::to_string(product.TotalAmount()));
}

void ShowPack(const GemShopProduct& product) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::LimitedPackPurchaseResult, CloseMessage);
    engine::Object* node = popup ? popup->ActiveNode() : nullptr;
    // The header's current text serves as the template, so it must still contain the placeholder
    // when this runs.
    if (auto* text = node ? FindNodeComponent<engine::Text>(*node, PackHeaderPath) : nullptr)
        text->SetText(ShopTexts::ReplaceAll(text->GetText(), ShopNamePlaceholder, product.Title()));
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    // On other scenes the badge is left alone; the popup is already open by then.
    if (!scenes || scenes->ActiveScene() != SceneList::Scene::MyPage) return;
    // A reference, so the increments below change the saved badge in place.
    net::wire::SavePresentBadge& badge = SaveData::PresentBadge();
    // Counts content rows, not amounts: of three rows, two with a present text, both counters rise
    // by 2.
    for (const auto& content : product.GetContents())
        if (content && !content->present_text().empty()) {
            ++badge.all;
            ++badge.limit_less;
        }
}

}  // namespace

void BillingResumePopup::OpenStoneBillingResumeSuccess(const Tessera::Billing::Product& product) {
    const GemShopProduct resumed(product);
    const MasterShopProduct* row = BillingManager::GetPlatformShopProduct(product.Id());
    if (!row)
        engine::Log(engine::LogLevel::Warning,
                    "resume: " + product.Id() + " has no row in the platform's product table; shown as gems");
    // The null test comes first, so shop_type is read only from an existing row.
    if (!row || row->shop_type() == GemShopType) ShowGems(resumed);
    else ShowPack(resumed);
}

void BillingResumePopup::OpenStoneBillingResumeFailure() {}
