#pragma once
// The element stone's status after an awakening, in the awakening effect.

#include "roster/growth/AwakeningStatusPanels.h"
#include "shell/ViewBase.h"

struct ResultAwakeningElementStoneNodeGroup {
    ResultAwakeningElementStoneNodeGroup() = default;
    explicit ResultAwakeningElementStoneNodeGroup(const engine::Object& root) : Panel(root) {}

    AwakeningElementStonePanelNodeGroup Panel;
};

/// Main thread only.
class ResultAwakeningElementStone final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ResultAwakening";
    static constexpr const char* TemplatePath = "ResultAwakeningElementStone.prefab";
    static constexpr const char* CanvasPath = "MainAdjustmentCanvas/MainCanvas";

    /// The panel under the main canvas, its local placement kept, showing the copy taken before the
    /// awakening one grade higher. nullptr (logged) when the template cannot be loaded; the template's
    /// texts stay without a copy or a master row it reads (logged).
    static ResultAwakeningElementStone* Create();

    const ResultAwakeningElementStoneNodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    ResultAwakeningElementStoneNodeGroup m_NodeGroup;
};
