/*
 * Finds the nodes of a square card by path from its root. The filled content sits below Ref_Thum,
 * beside Ref_None, so switching off SetNode hides picture, labels and level at once.
 */
#include "ui/Thum205x205_NodeGroup.h"

#include "engine/Object.h"

Thum205x205_NodeGroup::Thum205x205_NodeGroup(const engine::Object& root)
    : SetNode(root.Find("Ref_Thum")),
      NotSetNode(root.Find("Ref_None")),
      ThumImage(root.Find("Ref_Thum/Ref_CharacterImage")),
      Background(root.Find("Ref_Thum/Ref_Background")),
      Frame(root.Find("Ref_Thum/Ref_Frame")),
      AttributeIcon(root.Find("Ref_Thum/Ref_Attribute")),
      AttackTypeIcon(root.Find("Ref_Thum/Ref_AttackType")),
      PartyRoleLabel(root.Find("Ref_Thum/Ref_Label")),
      ProvisionalLabel(root.Find("Ref_Thum/Ref_Provisional")),
      LevelNode(root.Find("Ref_Thum/Ref_Lv_Base")),
      LevelText(root.Find("Ref_Thum/Ref_Lv_Base/Ref_Lv/Ref_value")),
      QuestLimitNode(root.Find("Ref_Quest_Limit")) {}
