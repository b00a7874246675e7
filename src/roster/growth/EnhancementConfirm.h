#pragma once
// The confirmation of an enhancement: what it will do (experience or skill-up chance, glint cost and
// glint held, the base's name), the materials as small thumbnails, warnings for grown and rare
// materials, and the request of the flow. A success applies the answer, refreshes the material grid and
// starts the enhancement sequence on the material selection scene.

#include "shell/PopupBase.h"

#include <optional>

class EnhancementConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EnhancementConfirm";
    static constexpr const char* TemplatePath = "EnhancementConfirm.prefab";

    /// The popup of the current flow's base and materials under the popup root, not shown; the caller
    /// calls Appear. nullptr (logged) when the template cannot be loaded.
    static EnhancementConfirm* Create();
};
