/*
 * Builds the notice popup and asks for its page during creation, so the request is already made
 * when the caller shows it.
 */
#include "shop/FundSettlementMethod.h"

#include "shop/GemPurchaseInputListeners.h"

FundSettlementMethod* FundSettlementMethod::Create() {
    FundSettlementMethod* popup = CreateView<FundSettlementMethod>(BundlePath, TemplatePath);
    if (popup) popup->OpenPage(WebViewType::FUND_SETTLEMENT, "");
    return popup;
}

std::optional<InputListenerClass> FundSettlementMethod::InputListenerType() const {
    return InputListenerClass::Of<FundSettlementMethod_InputListener>();
}
