/*
 * Looks up the parts of a small thumbnail from its root object and keeps them as fields. Fixed
 * paths go through the initialiser list; role labels and episode icons have numbered names, so the
 * constructor body builds those paths in two loops.
 */
#include "ui/Thum205x115_NodeGroup.h"

#include "engine/Object.h"

#include <fmt/format.h>

Thum205x115_NodeGroup::Thum205x115_NodeGroup(const engine::Object& root)
    : Background(root.Find("Ref_Main/Ref_Background")),
      OtherBackground(root.Find("Ref_Main/Ref_Background_Other")),
      ThumImage(root.Find("Ref_Main/Ref_ImageMask/Ref_Image")),
      Frame(root.Find("Ref_Main/Ref_Frame")),
      OtherFrame(root.Find("Ref_Main/Ref_Frame_Other")),
      AttributeFrame(root.Find("Ref_Main/Ref_Frame_Attribute")),
      RarityIcon(root.Find("Ref_Main/Ref_Rarity")),
      AttributeIcon(root.Find("Ref_Main/Ref_Attribute")),
      AttackTypeIcon(root.Find("Ref_Main/Ref_AttackType")),
      ProvisionalLabel(root.Find("Ref_Main/Ref_Label/Ref_icon_partymember_provisional")),
      EquipmentLabel(root.Find("Ref_Main/Ref_EquipmentLabel")),
      SelectMask(root.Find("Ref_Main/Ref_Alpha")),
      SelectNumberIcon(root.Find("Ref_Main/Ref_SelectNumberIcon")),
      SelectNumberText(root.Find("Ref_Main/Ref_SelectNumberIcon/Ref_Number")),
      LockIcon(root.Find("Ref_Main/Ref_LockIcon")),
      NewLabelPosition(root.Find("Ref_Main/Ref_NewLabel")),
      AwakeningItem(root.Find("Ref_Main/Ref_AwakeningItem")),
      PresentIcon(root.Find("Ref_Main/Ref_Icon_Present")),
      CountText(root.Find("Ref_Main/Ref_CountText")),
      EquipedIcon(root.Find("Ref_Main/Ref_EquipmedIcon")),
      ButtonArea(root.Find("Ref_ButtonArea")),
      EpisodeClearShine(root.Find("Ref_Shine")),
      BlinkImage(root.Find("Ref_Blink")),
      EpisodeParent(root.Find("Ref_Main/Ref_Episode")) {
    // The enum value becomes a two-digit suffix, so a role with value 1 reads
    // Ref_icon_partymember_01, and renumbering PartyRole would break these lookups. Other roles
    // get no entry in the map.
    for (const PartyRole role : {PartyRole::Leader, PartyRole::Second, PartyRole::Third, PartyRole::Sub})
        PartyRoleLabels[role] =
            root.Find(fmt::format("Ref_Main/Ref_Label/Ref_icon_partymember_{:02d}", static_cast<int>(role)));
    // Icon number sits at index number - 1, so Ref_icon_episode_03 is at index 2. An icon that is
    // not found is still appended, which keeps the later indexes right.
    for (int number = 1; number <= 4; ++number)
        EpisodeState.emplace_back(root.Find(fmt::format("Ref_Main/Ref_Episode/Ref_icon_episode_{:02d}", number)));
}
