/*
 * Resolves the card's nodes by path from its root, once, so that later writes to the card need no
 * search.
 */
#include "ui/Thum205x302_NodeGroup.h"

#include "engine/Object.h"

// The paths repeat the template's hierarchy, so renaming or moving a node there empties its member
// here, and the thumbnail helpers then skip it without a message.
Thum205x302_NodeGroup::Thum205x302_NodeGroup(const engine::Object& root)
    : Background(root.Find("Ref_BG")),
      ThumImage(root.Find("Ref_Character205x302/Ref_Character")),
      NameText(root.Find("Ref_CharaName/Ref_Text")),
      RangeIcon(root.Find("Ref_Lv_Type_Range/Ref_Range_Icon")),
      AttackIcon(root.Find("Ref_Lv_Type_Range/Ref_Type_Icon")),
      LevelText(root.Find("Ref_Lv_Type_Range/Ref_Lv_Text")),
      HitPointText(root.Find("Ref_Param_01/Ref_HP_Text")),
      AttackText(root.Find("Ref_Param_02/Ref_Atk_Text")),
      DefenseText(root.Find("Ref_Param_03/Ref_Def_Text")),
      Frame(root.Find("Ref_Frame")),
      AttributeFrame(root.Find("Ref_Frame_attribute")),
      AttributeIcon(root.Find("Ref_Attribute")),
      RarityIcon(root.Find("Ref_Rarity")),
      PartyRoleLabel(root.Find("Ref_Member_icon")),
      ProvisionalLabel(root.Find("Ref_Provisional")) {}
