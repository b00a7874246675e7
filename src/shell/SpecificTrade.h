#pragma once
// The specified commercial transactions popup: the game server's notice under the commerce law, asked
// for with the OS-type header, with a close button.

#include "shell/WebPagePopup.h"

/// The close button, the back key while topmost and a failed page all run CloseExec.
class SpecificTrade final : public WebPagePopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_SpecificTrade";
    static constexpr const char* TemplatePath = "SpecificTrade.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static SpecificTrade* Create();
};
