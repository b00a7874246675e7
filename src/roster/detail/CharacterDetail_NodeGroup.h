#pragma once
// The nodes of the character detail popup, found once by their paths below its root.

#include "content/ActiveSkillType.h"
#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "engine/Ref.h"
#include "roster/detail/DetailNodes.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <array>

namespace engine {
class Button;
class Object;
}  // namespace engine

/// One active skill's block: "Ref_Skill_01" or "Ref_Skill_02" and the nodes below it.
struct CharacterDetail_SkillBlock {
    engine::Ref<engine::Object> Root;
    engine::Ref<engine::Object> NameText;         ///< "Ref_Skill_Name"
    engine::Ref<engine::Object> MaxUseText;       ///< "Ref_Skill_MaxUse": holds "<MAX>"
    engine::Ref<engine::Object> UnlockText;       ///< "Ref_Skill_Unlock": holds "<level>"
    engine::Ref<engine::Object> DescriptionText;  ///< "Ref_Skill_Description"
};

struct CharacterDetail_NodeGroup {
    CharacterDetail_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit CharacterDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;          ///< "Ref_Close_Button"
    engine::Ref<engine::Object> NameText;             ///< "Ref_Name_Text"
    engine::Ref<engine::Object> VoiceActorText;       ///< "Ref_CV_Text"
    engine::Ref<engine::Button> VoiceButton;          ///< "Ref_Voice_Button"
    engine::Ref<engine::Object> Thum205x500Position;  ///< "Ref_Thum205x500_Position": the portrait
    engine::Ref<engine::Object> MiniCharaPosition;    ///< "Ref_MiniChara_Position": the figure
    engine::Ref<engine::Button> ImageButton;          ///< "Ref_Loupe_Button"
    engine::Ref<engine::Object> LevelText;            ///< "Ref_Status/Ref_Lv_Text"
    engine::Ref<engine::Object> HpText;               ///< "Ref_Status/Ref_HP_Text"
    engine::Ref<engine::Object> AttackText;           ///< "Ref_Status/Ref_ATK_Text"
    engine::Ref<engine::Object> DefenseText;          ///< "Ref_Status/Ref_DEF_Text"
    engine::Ref<engine::Object> ExpGauge;             ///< "Ref_Status/Ref_EXP_Gauge/Ref_Gauge": a filled image
    engine::Ref<engine::Object> ExpLeftText;          ///< "Ref_Status/Ref_EXP_Text"
    engine::Ref<engine::Object> GachaAttention;       ///< "Ref_Gacha_Attention"
    /// "Ref_AttackRange/Ref_Short", "Ref_Mid", "Ref_Long", "Ref_All".
    detail_nodes::IconSet<AttackRange> AttackRangeIcons;
    /// "Ref_AttackType/Ref_Attack", "Ref_Defense", "Ref_Magic", "Ref_Balance".
    detail_nodes::IconSet<AttackType> AttackTypeIcons;
    /// "Ref_Attribute/Ref_Fire", "Ref_Water", "Ref_Earth", "Ref_Wind".
    detail_nodes::IconSet<Attribute> AttributeIcons;
    /// "Ref_Awakening/Ref_Awakening_01" to "_03".
    detail_nodes::IconSet<int32_t> AwakeningIcons;
    tsl::ordered_map<ActiveSkillType, CharacterDetail_SkillBlock> SkillBlocks;
    engine::Ref<engine::Object> ProfileRoot;           ///< "Ref_Profile"
    engine::Ref<engine::Object> ProfileText;           ///< "Ref_Profile/Ref_Profile_Text"
    engine::Ref<engine::Object> EquipmentRoot;         ///< "Ref_Equipment"
    engine::Ref<engine::Object> ElementStonePosition;  ///< "Ref_Equipment/Ref_ElementStone_Position"
    /// "Ref_Equipment/Ref_Equipment_Position_01" to "_03".
    std::array<engine::Ref<engine::Object>, 3> EquipmentPositions;
};
