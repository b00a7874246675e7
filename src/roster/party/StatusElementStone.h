#pragma once
// The panel beside a party member's element stone in the party scene: the stone's formation effect,
// its formation level and its bless.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}
class SaveElementStone;

struct StatusElementStone_NodeGroup {
    StatusElementStone_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit StatusElementStone_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> FormationEffectText;   ///< "Ref_FormationEffect_Text"
    engine::Ref<engine::Object> LevelText;             ///< "Level_Text"
    engine::Ref<engine::Object> ElementStoneBlessText;  ///< "Ref_ElementBless_Text"
};

/// Main thread only.
class StatusElementStone final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Status_ElementStone.prefab";

    /// The filled panel at the scene root, for the caller to place and show; nullptr (logged) when the
    /// template cannot be loaded or the master data lacks the stone or a skill row it shows. The bless
    /// is the main passive's until the third awakening, the one replacing it after, without line
    /// breaks; another awakening count leaves the template's text.
    static StatusElementStone* Create(const SaveElementStone& stone);

    const StatusElementStone_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    StatusElementStone_NodeGroup m_NodeGroup;
};
