/*
 * Builds the spending limit popup: Open creates the view, resolves its nodes, fills in the texts
 * and only then lets it appear. One of the four age texts is made active, and the month's spending
 * is written into the amount label. The nodes must be resolved before Fill, which reads them and
 * skips those that are missing.
 */
#include "shop/PurchaseLimit.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/GemPurchaseInputListeners.h"
#include "shop/ShopTexts.h"

PurchaseLimit_NodeGroup::PurchaseLimit_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "OkButton")),
      Under14Text(root.Find("Ref_Monthy_PurchaseLimit_Text/Ref_Under_14years_old")),
      Under14_17Text(root.Find("Ref_Monthy_PurchaseLimit_Text/Ref_Under_14_17years_old")),
      Under18_19Text(root.Find("Ref_Monthy_PurchaseLimit_Text/Ref_Under_18_19years_old")),
      Over20Text(root.Find("Ref_Monthy_PurchaseLimit_Text/Ref_20years_and_over")),
      PurchaseAmountText(FindNodeComponent<engine::Text>(root, "Ref_ThisMonthy_PurchaseLimit_Text/Ref_PurchaseText")) {}

PurchaseLimit* PurchaseLimit::Open() {
    auto* popup = CreateView<PurchaseLimit>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = PurchaseLimit_NodeGroup(popup->GetObject());
    popup->Fill();
    popup->Appear();
    return popup;
}

// The tests run from the oldest bracket down, so each needs only its lower bound: 19 fails the
// first, meets the second and gives 2.
int32_t PurchaseLimit::Bracket(int32_t age) {
    if (age > 19) return 3;
    if (age >= 18) return 2;
    if (age >= 14) return 1;
    return 0;
}

void PurchaseLimit::Fill() {
    const int32_t bracket = Bracket(BillingManager::Age());
    // The order must match the numbers Bracket returns, because the loop compares the array index
    // with the bracket.
    const engine::Ref<engine::Object>* texts[] = {&m_NodeGroup.Under14Text, &m_NodeGroup.Under14_17Text,
                                                  &m_NodeGroup.Under18_19Text, &m_NodeGroup.Over20Text};
    for (int32_t i = 0; i < 4; ++i)
        if (engine::Object* text = texts[i]->Get()) text->SetActive(i == bracket);
    // The label's current text serves as the template, so the amount lands only while the
    // placeholder is still in it.
    if (engine::Text* amount = m_NodeGroup.PurchaseAmountText.Get())
        amount->SetText(ShopTexts::ReplaceAll(amount->GetText(), AmountPlaceholder,
                                              ShopTexts::Grouped(BillingManager::PurchasedThisMonth())));
}

std::optional<InputListenerClass> PurchaseLimit::InputListenerType() const {
    return InputListenerClass::Of<PurchaseLimit_InputListener>();
}
