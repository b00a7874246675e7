#pragma once
// The marker for new items, with its idle animation.

#include "shell/ViewBase.h"

/// No listener; shown as soon as it exists, like the badge.
class NewLabel final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_NewLabel";
    static constexpr const char* TemplatePath = "NewLabel.prefab";
    static constexpr const char* IdleScript = "NewLabel";
    static constexpr const char* IdleTag = "IDLING";

    /// At the scene root, its idle animation's player under it so that the animation goes with it;
    /// nullptr (logged) when the template cannot be loaded.
    static NewLabel* Create();
};
