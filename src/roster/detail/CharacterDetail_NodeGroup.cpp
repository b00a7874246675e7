/*
 * Resolves the detail popup's nodes into references by their paths from the popup root, leaving
 * the icon groups to the shared detail_nodes lookups. Single nodes and icons are found in the
 * initialiser list, the numbered skill blocks and equipment positions in the constructor's body.
 * The paths mirror the template's hierarchy, so moving or renaming a node there means changing its
 * path here.
 */
#include "roster/detail/CharacterDetail_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <fmt/format.h>

#include <string>

CharacterDetail_NodeGroup::CharacterDetail_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Close_Button")),
      NameText(root.Find("Ref_Name_Text")),
      VoiceActorText(root.Find("Ref_CV_Text")),
      VoiceButton(FindNodeComponent<engine::Button>(root, "Ref_Voice_Button")),
      Thum205x500Position(root.Find("Ref_Thum205x500_Position")),
      MiniCharaPosition(root.Find("Ref_MiniChara_Position")),
      ImageButton(FindNodeComponent<engine::Button>(root, "Ref_Loupe_Button")),
      LevelText(root.Find("Ref_Status/Ref_Lv_Text")),
      HpText(root.Find("Ref_Status/Ref_HP_Text")),
      AttackText(root.Find("Ref_Status/Ref_ATK_Text")),
      DefenseText(root.Find("Ref_Status/Ref_DEF_Text")),
      ExpGauge(root.Find("Ref_Status/Ref_EXP_Gauge/Ref_Gauge")),
      ExpLeftText(root.Find("Ref_Status/Ref_EXP_Text")),
      GachaAttention(root.Find("Ref_Gacha_Attention")),
      AttackRangeIcons(detail_nodes::FindIcons<AttackRange>(
          root, "Ref_AttackRange",
          {{AttackRange::Short, "Ref_Short"}, {AttackRange::Mid, "Ref_Mid"}, {AttackRange::Long, "Ref_Long"},
           {AttackRange::All, "Ref_All"}})),
      AttackTypeIcons(detail_nodes::FindIcons<AttackType>(
          root, "Ref_AttackType",
          {{AttackType::Attack, "Ref_Attack"}, {AttackType::Defense, "Ref_Defense"}, {AttackType::Magic, "Ref_Magic"},
           {AttackType::Balance, "Ref_Balance"}})),
      AttributeIcons(detail_nodes::FindAttributeIcons(root, "Ref_Attribute")),
      AwakeningIcons(detail_nodes::FindAwakeningMarks(root, "Ref_Awakening")),
      ProfileRoot(root.Find("Ref_Profile")),
      ProfileText(root.Find("Ref_Profile/Ref_Profile_Text")),
      EquipmentRoot(root.Find("Ref_Equipment")),
      ElementStonePosition(root.Find("Ref_Equipment/Ref_ElementStone_Position")) {
    for (const ActiveSkillType type : {ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2}) {
        // The enumerator's numeric value becomes the two-digit suffix, so 1 gives "Ref_Skill_01".
        // Renumbering ActiveSkillType would change which block is found.
        const std::string block = fmt::format("Ref_Skill_{:02d}", static_cast<int>(type));
        // The values are matched to the fields of CharacterDetail_SkillBlock by position. All five
        // have the same type, so a swapped pair would still compile and put texts into the wrong
        // nodes.
        SkillBlocks[type] = {root.Find(block), root.Find(block + "/Ref_Skill_Name"), root.Find(block + "/Ref_Skill_MaxUse"),
                             root.Find(block + "/Ref_Skill_Unlock"), root.Find(block + "/Ref_Skill_Description")};
    }
    // Node names count from 1: index 0 holds "_01" and index 2 holds "_03", which is why
    // ShowTeamRow subtracts one from its slot.
    for (std::size_t slot = 0; slot < EquipmentPositions.size(); ++slot)
        EquipmentPositions[slot] = root.Find(fmt::format("Ref_Equipment/Ref_Equipment_Position_{:02d}", slot + 1));
}
