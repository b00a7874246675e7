/*
 * Builds the panel with the hit points, attack and defence a piece gives one character. The
 * numbers come from PossessionStatusCalculate, which gets both the character and the piece, so the
 * same piece can show different values beside different members.
 */
#include "roster/party/StatusEquipment.h"

#include "engine/Object.h"
#include "roster/detail/DetailNodes.h"
#include "state/possession/PossessionStatusCalculate.h"
#include "ui/ThumNodes.h"

#include <string>

StatusEquipment_NodeGroup::StatusEquipment_NodeGroup(const engine::Object& root)
    : HitPointText(root.Find("Ref_Param/Ref_Param_01/Ref_HP_Text")),
      AttackText(root.Find("Ref_Param/Ref_Param_02/Ref_Atk_Text")),
      DefeseText(root.Find("Ref_Param/Ref_Param_03/Ref_Def_Text")) {}

StatusEquipment* StatusEquipment::Create(const SaveCharacter& character, const SaveEquipment& equipment) {
    return detail_nodes::CreateFilled<StatusEquipment>("equipment status", [&](StatusEquipment& panel) {
        // The nodes are looked up in the new panel before the texts are written; until then the
        // group's Refs are empty and there is nothing to write to.
        panel.m_NodeGroup = StatusEquipment_NodeGroup(panel.GetObject());
        const StatusEquipment_NodeGroup& nodes = panel.m_NodeGroup;
        thumbnail::SetText(nodes.HitPointText,
                           std::to_string(PossessionStatusCalculate::GetEquipmentHpAtChara(character, equipment)));
        thumbnail::SetText(nodes.AttackText,
                           std::to_string(PossessionStatusCalculate::GetEquipmentAttackAtChara(character, equipment)));
        thumbnail::SetText(nodes.DefeseText,
                           std::to_string(PossessionStatusCalculate::GetEquipmentDefenseAtChara(character, equipment)));
    });
}
