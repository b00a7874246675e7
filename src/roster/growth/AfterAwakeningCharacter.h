#pragma once
// The preview of a character after its next awakening, with the rises against the base being awakened.

#include "roster/growth/AwakeningStatusPanels.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}
class SaveCharacter;

/// Main thread only.
class AfterAwakeningCharacter final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_AfterAwakening";
    static constexpr const char* TemplatePath = "AfterAwakeningCharacter.prefab";

    /// The template loaded under parent (the scene root when nullptr) and its nodes found, nothing
    /// filled; nullptr (logged) when the template cannot be loaded.
    static AfterAwakeningCharacter* Create(engine::Object* parent = nullptr);
    /// The character with one more awakening, its rises against the selected base (against the
    /// character itself when no base is selected); not shown. nullptr (logged) when the template cannot
    /// be loaded or the master data lacks the character.
    static AfterAwakeningCharacter* Create(const SaveCharacter& character, engine::Object* parent = nullptr);

    /// The panel is the template's root.
    const AwakeningCharacterPanelNodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    AwakeningCharacterPanelNodeGroup m_NodeGroup;
};
