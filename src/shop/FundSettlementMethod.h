#pragma once
// The payment-method notice: the game server's page "other/fundSettlement", asked for with the
// OS-type header, in a popup with a close button.

#include "shell/WebPagePopup.h"

/// The close button, the back key while topmost and a failed page all run CloseExec.
class FundSettlementMethod final : public WebPagePopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FundSettlementMethod";
    static constexpr const char* TemplatePath = "FundSettlementMethod.prefab";

    /// Under the popup root with its page loading, not shown yet; nullptr (logged) when the template
    /// cannot be loaded.
    static FundSettlementMethod* Create();

    std::optional<InputListenerClass> InputListenerType() const override;
};
