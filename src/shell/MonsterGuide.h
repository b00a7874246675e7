#pragma once
// The monster guide popup: the game server's guide page with a close button.

#include "shell/WebPagePopup.h"

/// The close button and a failed page close the page, then the popup (the Part's OnCloseButton is
/// CloseExec); the back key closes only the popup, and the page goes when the popup is destroyed.
class MonsterGuide final : public WebPagePopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_MonsterGuide";
    static constexpr const char* TemplatePath = "MonsterGuide.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static MonsterGuide* Create();

    void OnBackKey() override { Disappear(); }
};
