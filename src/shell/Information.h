#pragma once
// The notices popup: the game server's notice list, or one notice when a link is given, with a close
// button; shown and removed without animation.

#include "shell/WebPagePopup.h"

#include <string>

/// The close button, the back key while topmost and a failed page all run CloseExec.
class Information final : public WebPagePopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Information";
    static constexpr const char* TemplatePath = "Information.prefab";
    static constexpr const char* CloseSe = "se_cmn_popup_close";

    /// The list ("information/list") for an empty link, else "information" followed by the link.
    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static Information* Create(const std::string& link);

    /// The page, then the popup, then the closing sound.
    void CloseExec() override;

    std::string InAnimationFileName() const override { return {}; }
    std::string InAnimationTag() const override { return {}; }
    std::string OutAnimationFileName() const override { return {}; }
    std::string OutAnimationTag() const override { return {}; }
};
