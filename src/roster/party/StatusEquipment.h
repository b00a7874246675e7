#pragma once
// The panel beside a party member's equipment slot in the party scene: the hit points, attack and
// defence the piece gives that member.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}
class SaveCharacter;
class SaveEquipment;

struct StatusEquipment_NodeGroup {
    StatusEquipment_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit StatusEquipment_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> HitPointText;  ///< "Ref_Param/Ref_Param_01/Ref_HP_Text"
    engine::Ref<engine::Object> AttackText;    ///< "Ref_Param/Ref_Param_02/Ref_Atk_Text"
    engine::Ref<engine::Object> DefeseText;    ///< "Ref_Param/Ref_Param_03/Ref_Def_Text"
};

/// Main thread only.
class StatusEquipment final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Status_Equipment.prefab";

    /// The filled panel at the scene root, for the caller to place and show: the piece's values, at
    /// 110 percent (rounded down) when its attack type is the member's; nullptr (logged) when the
    /// template cannot be loaded or the master data lacks the member's or the piece's row.
    static StatusEquipment* Create(const SaveCharacter& character, const SaveEquipment& equipment);

    const StatusEquipment_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    StatusEquipment_NodeGroup m_NodeGroup;
};
