#pragma once
// The nodes of the small thumbnail, found once by their paths below its root.

#include "engine/Ref.h"
#include "ui/PartyRole.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace engine {
class Object;
}

struct Thum205x115_NodeGroup {
    Thum205x115_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Thum205x115_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Background;       ///< "Ref_Main/Ref_Background": rarity background
    engine::Ref<engine::Object> OtherBackground;  ///< "Ref_Main/Ref_Background_Other": items
    engine::Ref<engine::Object> ThumImage;        ///< "Ref_Main/Ref_ImageMask/Ref_Image"
    engine::Ref<engine::Object> Frame;            ///< "Ref_Main/Ref_Frame"
    engine::Ref<engine::Object> OtherFrame;       ///< "Ref_Main/Ref_Frame_Other"
    engine::Ref<engine::Object> AttributeFrame;   ///< "Ref_Main/Ref_Frame_Attribute"
    engine::Ref<engine::Object> RarityIcon;       ///< "Ref_Main/Ref_Rarity"
    engine::Ref<engine::Object> AttributeIcon;    ///< "Ref_Main/Ref_Attribute"
    engine::Ref<engine::Object> AttackTypeIcon;   ///< "Ref_Main/Ref_AttackType"
    /// Leader to Sub: "Ref_Main/Ref_Label/Ref_icon_partymember_01" to "_04".
    tsl::ordered_map<PartyRole, engine::Ref<engine::Object>> PartyRoleLabels;
    engine::Ref<engine::Object> ProvisionalLabel;   ///< "Ref_Main/Ref_Label/Ref_icon_partymember_provisional"
    engine::Ref<engine::Object> EquipmentLabel;     ///< "Ref_Main/Ref_EquipmentLabel"
    engine::Ref<engine::Object> SelectMask;         ///< "Ref_Main/Ref_Alpha"
    engine::Ref<engine::Object> SelectNumberIcon;   ///< "Ref_Main/Ref_SelectNumberIcon"
    engine::Ref<engine::Object> SelectNumberText;   ///< "Ref_Main/Ref_SelectNumberIcon/Ref_Number"
    engine::Ref<engine::Object> LockIcon;           ///< "Ref_Main/Ref_LockIcon"
    engine::Ref<engine::Object> NewLabelPosition;   ///< "Ref_Main/Ref_NewLabel"
    engine::Ref<engine::Object> AwakeningItem;      ///< "Ref_Main/Ref_AwakeningItem"
    engine::Ref<engine::Object> PresentIcon;        ///< "Ref_Main/Ref_Icon_Present"
    engine::Ref<engine::Object> CountText;          ///< "Ref_Main/Ref_CountText": holds "<count>"
    engine::Ref<engine::Object> EquipedIcon;        ///< "Ref_Main/Ref_EquipmedIcon"
    engine::Ref<engine::Object> ButtonArea;         ///< "Ref_ButtonArea": carries the ButtonExtra
    engine::Ref<engine::Object> EpisodeClearShine;  ///< "Ref_Shine"
    engine::Ref<engine::Object> BlinkImage;         ///< "Ref_Blink"
    engine::Ref<engine::Object> EpisodeParent;      ///< "Ref_Main/Ref_Episode"
    /// "Ref_Main/Ref_Episode/Ref_icon_episode_01" to "_04".
    std::vector<engine::Ref<engine::Object>> EpisodeState;
};
