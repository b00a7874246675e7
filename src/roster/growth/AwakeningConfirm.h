#pragma once
// The last popup before an awakening: the chosen item with its required count, the base after the
// awakening, the glint cost and the glint held, and a warning naming the base. Its awakening button
// sends the request of the flow; a success applies the answer, refreshes the base selection behind the
// popups, closes them and starts the awakening effect.

#include "shell/PopupBase.h"

/// Main thread only.
class AwakeningConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AwakeningConfirm";
    static constexpr const char* TemplatePath = "AwakeningConfirm.prefab";

    /// The popup of the current base and chosen item under the popup root, not shown; the caller calls
    /// Appear. nullptr (logged) when the template cannot be loaded.
    static AwakeningConfirm* Create();
};
