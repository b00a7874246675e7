#pragma once
// The nodes of the extended thumbnail, found once by their paths below its root.

#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "engine/Ref.h"
#include "ui/Thum205x115ExtendForm.h"

#include <tsl/ordered_map.h>

#include <cstdint>

namespace engine {
class Object;
}

template <typename Key>
using ThumExtendNodes = tsl::ordered_map<Key, engine::Ref<engine::Object>>;

/// The block kinds of TypeNodeDictionary.
enum class ThumExtendRecordType : int32_t { SaveCharacter, SaveElementStone };

struct Thum205x115ExtendNodeGroup {
    struct AwakeningNodes {
        /// Keys 1 to 3: "Ref_AwakeningIcon1" to "3" below the block.
        ThumExtendNodes<int32_t> AwakeningIconDictionary;
    };
    struct AttackTypeNodes {
        ThumExtendNodes<::AttackType> AttackTypeIcons;  ///< "Ref_AttackType/Ref_Attack" to "Ref_Balance"
    };
    struct AttackRangeNodes {
        ThumExtendNodes<::AttackRange> AttackRangeIcons;  ///< "Ref_AttackRange/Ref_Short" to "Ref_All"
    };
    struct LvNodes {
        engine::Ref<engine::Object> LvText;
    };
    struct HpNodes {
        engine::Ref<engine::Object> HpText;
    };
    struct AttackNodes {
        engine::Ref<engine::Object> AttackText;
    };
    struct DefenseNodes {
        engine::Ref<engine::Object> DefenseText;
    };
    struct FormationLvNodes {
        engine::Ref<engine::Object> FormationLvText;
    };
    struct PassiveSkillLvNodes {
        engine::Ref<engine::Object> PassiveSkillLvText;
    };
    struct PassiveSkillNameNodes {
        engine::Ref<engine::Object> PassiveSkillNameText;
    };
    struct RequiredCountNodes {
        engine::Ref<engine::Object> PossessionCountText;
        engine::Ref<engine::Object> RequiredCountText;
    };
    struct CombinePercentNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> PercentText;  ///< holds "<percent>"
    };
    struct CharacterNameNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> CharacterNameText;
    };
    struct CategoryNodes {
        engine::Ref<engine::Object> Root;  ///< also the Category form's node
        ThumExtendNodes<EquipmentCategory> CategoryIcons;
    };
    struct PossessionCountNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> PossessionCountText;
    };
    struct SalesValueNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> SalesValueText;
    };

    Thum205x115ExtendNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Thum205x115ExtendNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumPosition;  ///< "Ref_Thum205x115Position": the inner thumbnail's parent
    AwakeningNodes Character;                  ///< below "Ref_Character"
    AwakeningNodes ElementStone;               ///< below "Ref_ElementStone"
    AttackTypeNodes AttackType;
    AttackRangeNodes AttackRange;
    LvNodes Lv;
    HpNodes Hp;
    AttackNodes Attack;
    DefenseNodes Defense;
    FormationLvNodes FormationLv;
    PassiveSkillLvNodes PassiveSkillLv;
    PassiveSkillNameNodes PassiveSkillName;
    RequiredCountNodes RequiredCount;
    CombinePercentNodes CombinePercent;
    CharacterNameNodes CharacterName;
    CategoryNodes Category;
    PossessionCountNodes PossessionCount;
    SalesValueNodes SalesValue;
    /// "Ref_Character" and "Ref_ElementStone": the blocks holding the awakening icons.
    ThumExtendNodes<ThumExtendRecordType> TypeNodeDictionary;
    /// One node per form, "Ref_" + the form's name.
    ThumExtendNodes<Thum205x115ExtendForm> FormNodeDictionary;
    engine::Ref<engine::Object> ButtonArea;  ///< "Ref_ButtonArea": carries the ButtonExtra
};
