/*
 * Builds the popup from its template and opens its page before handing it out.
 */
#include "shell/SpecificTrade.h"

SpecificTrade* SpecificTrade::Create() {
    SpecificTrade* popup = CreateView<SpecificTrade>(BundlePath, TemplatePath);
    if (popup) popup->OpenPage(WebViewType::SPECIFIC_TRADE, "");
    return popup;
}
