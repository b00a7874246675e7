#pragma once
// The nodes of the party-edit character card, found once by their paths below its root.

#include "engine/Ref.h"

namespace engine {
class Object;
}

struct Thum205x302_NodeGroup {
    Thum205x302_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Thum205x302_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Background;        ///< "Ref_BG"
    engine::Ref<engine::Object> ThumImage;         ///< "Ref_Character205x302/Ref_Character"
    engine::Ref<engine::Object> NameText;          ///< "Ref_CharaName/Ref_Text"
    engine::Ref<engine::Object> RangeIcon;         ///< "Ref_Lv_Type_Range/Ref_Range_Icon"
    engine::Ref<engine::Object> AttackIcon;        ///< "Ref_Lv_Type_Range/Ref_Type_Icon"
    engine::Ref<engine::Object> LevelText;         ///< "Ref_Lv_Type_Range/Ref_Lv_Text"
    engine::Ref<engine::Object> HitPointText;      ///< "Ref_Param_01/Ref_HP_Text"
    engine::Ref<engine::Object> AttackText;        ///< "Ref_Param_02/Ref_Atk_Text"
    engine::Ref<engine::Object> DefenseText;       ///< "Ref_Param_03/Ref_Def_Text"
    engine::Ref<engine::Object> Frame;             ///< "Ref_Frame"
    engine::Ref<engine::Object> AttributeFrame;    ///< "Ref_Frame_attribute"
    engine::Ref<engine::Object> AttributeIcon;     ///< "Ref_Attribute"
    engine::Ref<engine::Object> RarityIcon;        ///< "Ref_Rarity"
    engine::Ref<engine::Object> PartyRoleLabel;    ///< "Ref_Member_icon"
    engine::Ref<engine::Object> ProvisionalLabel;  ///< "Ref_Provisional"
};
