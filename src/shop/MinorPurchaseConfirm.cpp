/*
 * Opens a two-button popup and fills it in once it is open: one age line is made visible and the
 * monthly spending goes into the text. Both buttons pass through IsConfirmClosing, which starts
 * the popup's closing on the first press and reports later ones. Yes then runs the caller's
 * function, No opens an error popup.
 */
#include "shop/MinorPurchaseConfirm.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/PurchaseLimit.h"
#include "shop/ShopTexts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr const char* AgeTextsPath = "Ref_Monthy_PurchaseLimit_Text";
constexpr const char* SpentTextPath = "Ref_ThisMonthy_PurchaseLimit_Text/Ref_PurchaseText";

/// A button's answer runs once: a second press of the same popup in its closing is ignored.
bool IsConfirmClosing(CommonPopup& popup) {
    if (popup.IsRunningDisappearEnumeartor()) return true;
    popup.Disappear();
    return false;
}

}  // namespace

void MinorPurchaseConfirm::Open(std::function<void()> onYes) {
    CommonPopup* popup = CommonPopup::Open(
        CommonPopupMiddleNode::GemPurchaseMinorConfirm,
        [onYes = std::move(onYes)](CommonPopup& confirm) {
            // IsConfirmClosing comes first in the test because it also closes the popup; with an
            // empty onYes the popup still goes away.
            if (!IsConfirmClosing(confirm) && onYes) onYes();
        },
        [](CommonPopup& confirm) {
            if (IsConfirmClosing(confirm)) return;
            CommonPopup::Open(CommonPopupSmallNode::GemPurchasePermitError, [](CommonPopup& error) { error.Disappear(); });
        });
    engine::Object* node = popup ? popup->ActiveNode() : nullptr;
    if (!node) return;
    const int32_t bracket = PurchaseLimit::Bracket(BillingManager::Age());
    // The order must match the numbers from PurchaseLimit::Bracket, as each index is compared with
    // it; a bracket outside 0 to 3 hides all four lines.
    const char* ages[] = {"Ref_Under_14years_old", "Ref_Under_14_17years_old", "Ref_Under_18_19years_old",
                          "Ref_20years_and_over"};
    for (int32_t i = 0; i < 4; ++i)
        if (engine::Object* age = node->Find(std::string(AgeTextsPath) + "/" + ages[i])) age->SetActive(i == bracket);
    // The label's own text is the pattern: only the placeholder in it is replaced.
    if (auto* spent = FindNodeComponent<engine::Text>(*node, SpentTextPath))
        spent->SetText(ShopTexts::ReplaceAll(spent->GetText(), PurchaseLimit::AmountPlaceholder,
                                             ShopTexts::Grouped(BillingManager::PurchasedThisMonth())));
}
