#pragma once
// The preview of an element stone after its next awakening: one grade higher, with that grade's passives.

#include "roster/growth/AwakeningStatusPanels.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}
class SaveElementStone;

/// Main thread only.
class AfterAwakeningElementStone final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_AfterAwakening";
    static constexpr const char* TemplatePath = "AfterAwakeningElementStone.prefab";

    /// The template loaded under parent (the scene root when nullptr) and its nodes found, nothing
    /// filled; nullptr (logged) when the template cannot be loaded.
    static AfterAwakeningElementStone* Create(engine::Object* parent = nullptr);
    /// The stone one grade higher; not shown. nullptr (logged) when the template cannot be loaded or
    /// the master data lacks the stone or a passive it shows.
    static AfterAwakeningElementStone* Create(const SaveElementStone& stone, engine::Object* parent = nullptr);

    /// The panel is the template's root.
    const AwakeningElementStonePanelNodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    AwakeningElementStonePanelNodeGroup m_NodeGroup;
};
