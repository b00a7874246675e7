/*
 * Finds the nodes of the equipment popup by path once, when the group is built, so that the popup
 * can set them without searching again. The paths are written relative to one column node, and the
 * small helpers put its name in front.
 */
#include "roster/detail/EquipmentDetail_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>

namespace {

// Builds "<Column>/<path>", so a template that moves the column needs a change to that constant
// alone.
std::string Below(const char* path) { return std::string(EquipmentDetail_NodeGroup::Column) + "/" + path; }

engine::Object* NodeAt(const engine::Object& root, const char* path) { return root.Find(Below(path)); }

engine::Button* ButtonAt(const engine::Object& root, const char* path) {
    return FindNodeComponent<engine::Button>(root, Below(path));
}

}  // namespace

// The strings must match the template's node names, which do not always follow the enumerators:
// Arm uses "Ref_Hand" and Defense uses "Ref_Defence". LockButton and Profile are filled by
// position, so their entries must keep the order of the struct's fields: for the switch the root,
// then ON, then OFF. Swapping the last two would show the wrong half and reverse what a press
// does.
EquipmentDetail_NodeGroup::EquipmentDetail_NodeGroup(const engine::Object& root)
    : CloseButton(ButtonAt(root, "Ref_Close_Button")),
      NameText(NodeAt(root, "Ref_Equipment_Text")),
      Thum320x500Position(NodeAt(root, "Ref_Node_Equipment_Image")),
      LevelText(NodeAt(root, "Ref_Detail_01/Ref_Lv_Text")),
      HpText(NodeAt(root, "Ref_Detail_01/Ref_HP_Text")),
      AttackText(NodeAt(root, "Ref_Detail_01/Ref_ATK_Text")),
      DefenseText(NodeAt(root, "Ref_Detail_01/Ref_DEF_Text")),
      ExpGauge(NodeAt(root, "Ref_Detail_01/Ref_EXP_Gauge/Ref_Gauge")),
      ExpLeftText(NodeAt(root, "Ref_Detail_01/Ref_EXP_Text")),
      SkillLevelText(NodeAt(root, "Ref_Detail_02/Ref_Lv_Text")),
      SkillNameText(NodeAt(root, "Ref_Detail_02/Ref_Skill_Name")),
      SkillEffectText(NodeAt(root, "Ref_Detail_02/Ref_Detail_Text")),
      ImageButton(ButtonAt(root, "Ref_Loupe_Button")),
      Equipment_Attention(NodeAt(root, "Ref_Equipment_Attention")),
      CategoryIcons(detail_nodes::FindIcons<EquipmentCategory>(
          root, Below("Ref_Category_ALL"),
          {{EquipmentCategory::Weapon, "Ref_Weapon"}, {EquipmentCategory::Body, "Ref_Body"},
           {EquipmentCategory::Head, "Ref_Head"}, {EquipmentCategory::Foot, "Ref_Foot"},
           {EquipmentCategory::Arm, "Ref_Hand"}, {EquipmentCategory::Finger, "Ref_Finger"},
           {EquipmentCategory::Wrist, "Ref_Wrist"}, {EquipmentCategory::Neck, "Ref_Neck"},
           {EquipmentCategory::Ear, "Ref_Ear"}, {EquipmentCategory::Other, "Ref_Other"}})),
      AttackTypeIcons(detail_nodes::FindIcons<AttackType>(
          root, Below("Ref_Type_ALL"),
          {{AttackType::Attack, "Ref_Attack"}, {AttackType::Defense, "Ref_Defence"}, {AttackType::Magic, "Ref_Magic"},
           {AttackType::Balance, "Ref_Balance"}})),
      LockButton{NodeAt(root, "Ref_Protect_Button"), ButtonAt(root, "Ref_Protect_Button/Ref_Protect_Button_ON"),
                 ButtonAt(root, "Ref_Protect_Button/Ref_Protect_Button_OFF")},
      Profile{NodeAt(root, "Ref_Detail_03"), NodeAt(root, "Ref_Detail_03/Ref_Detail_Text")} {}
