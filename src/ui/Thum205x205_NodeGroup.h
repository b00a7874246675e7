#pragma once
// The nodes of the square party-slot card, found once by their paths below its root.

#include "engine/Ref.h"

namespace engine {
class Object;
}

struct Thum205x205_NodeGroup {
    Thum205x205_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Thum205x205_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> SetNode;     ///< "Ref_Thum": a filled card; carries the ButtonExtra
    engine::Ref<engine::Object> NotSetNode;  ///< "Ref_None": the empty slot
    /// "Ref_Thum/Ref_CharacterImage" at creation, then the picture node of the last fill.
    engine::Ref<engine::Object> ThumImage;
    engine::Ref<engine::Object> Background;        ///< "Ref_Thum/Ref_Background"
    engine::Ref<engine::Object> Frame;             ///< "Ref_Thum/Ref_Frame"
    engine::Ref<engine::Object> AttributeIcon;     ///< "Ref_Thum/Ref_Attribute"
    engine::Ref<engine::Object> AttackTypeIcon;    ///< "Ref_Thum/Ref_AttackType"
    engine::Ref<engine::Object> PartyRoleLabel;    ///< "Ref_Thum/Ref_Label"
    engine::Ref<engine::Object> ProvisionalLabel;  ///< "Ref_Thum/Ref_Provisional"
    engine::Ref<engine::Object> LevelNode;         ///< "Ref_Thum/Ref_Lv_Base"
    engine::Ref<engine::Object> LevelText;         ///< "Ref_Thum/Ref_Lv_Base/Ref_Lv/Ref_value"
    engine::Ref<engine::Object> QuestLimitNode;    ///< "Ref_Quest_Limit": shown by callers
};
