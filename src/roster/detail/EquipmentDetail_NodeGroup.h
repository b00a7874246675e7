#pragma once
// The nodes of the equipment detail popup, found once by their paths below its column
// "Ref_Equipment_Detail_Column".

#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "engine/Ref.h"
#include "roster/detail/DetailNodes.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EquipmentDetail_NodeGroup {
    static constexpr const char* Column = "Ref_Equipment_Detail_Column";

    /// The lock switch: On shows while the piece is locked, Off while it is not.
    struct LockSwitch {
        engine::Ref<engine::Object> Root;  ///< "Ref_Protect_Button"
        engine::Ref<engine::Button> On;    ///< "Ref_Protect_Button/Ref_Protect_Button_ON"
        engine::Ref<engine::Button> Off;   ///< "Ref_Protect_Button/Ref_Protect_Button_OFF"
    };
    struct ProfileBlock {
        engine::Ref<engine::Object> Root;  ///< "Ref_Detail_03"
        engine::Ref<engine::Object> Text;  ///< "Ref_Detail_03/Ref_Detail_Text"
    };

    EquipmentDetail_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit EquipmentDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;          ///< "Ref_Close_Button"
    engine::Ref<engine::Object> NameText;             ///< "Ref_Equipment_Text"
    engine::Ref<engine::Object> Thum320x500Position;  ///< "Ref_Node_Equipment_Image"
    engine::Ref<engine::Object> LevelText;            ///< "Ref_Detail_01/Ref_Lv_Text"
    engine::Ref<engine::Object> HpText;               ///< "Ref_Detail_01/Ref_HP_Text"
    engine::Ref<engine::Object> AttackText;           ///< "Ref_Detail_01/Ref_ATK_Text"
    engine::Ref<engine::Object> DefenseText;          ///< "Ref_Detail_01/Ref_DEF_Text"
    engine::Ref<engine::Object> ExpGauge;             ///< "Ref_Detail_01/Ref_EXP_Gauge/Ref_Gauge": a filled image
    engine::Ref<engine::Object> ExpLeftText;          ///< "Ref_Detail_01/Ref_EXP_Text"
    engine::Ref<engine::Object> SkillLevelText;       ///< "Ref_Detail_02/Ref_Lv_Text"
    engine::Ref<engine::Object> SkillNameText;        ///< "Ref_Detail_02/Ref_Skill_Name"
    engine::Ref<engine::Object> SkillEffectText;      ///< "Ref_Detail_02/Ref_Detail_Text": not written
    engine::Ref<engine::Button> ImageButton;          ///< "Ref_Loupe_Button"
    engine::Ref<engine::Object> Equipment_Attention;  ///< "Ref_Equipment_Attention"
    /// "Ref_Category_ALL/Ref_Weapon", "Ref_Body", "Ref_Head", "Ref_Foot", "Ref_Hand", "Ref_Finger",
    /// "Ref_Wrist", "Ref_Neck", "Ref_Ear", "Ref_Other".
    detail_nodes::IconSet<EquipmentCategory> CategoryIcons;
    /// "Ref_Type_ALL/Ref_Attack", "Ref_Defence", "Ref_Magic", "Ref_Balance".
    detail_nodes::IconSet<AttackType> AttackTypeIcons;
    LockSwitch LockButton;
    ProfileBlock Profile;
};
