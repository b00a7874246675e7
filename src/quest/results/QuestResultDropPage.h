#pragma once
// The drop list of the results popup: first-clear, box and bag rewards of the battle, in groups.

#include "shell/ViewBase.h"

/// Main thread only.
class QuestResultDropPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResult";
    static constexpr const char* TemplatePath = "QuestResultDropPage.prefab";

    /// Filled from the battle's reward list, without parent, not shown; nullptr (logged) when the
    /// template cannot be loaded.
    static QuestResultDropPage* Create();
};
