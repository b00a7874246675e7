#pragma once
// The nodes of the awakening confirmation, found once by their paths below the popup's root.

#include "engine/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

struct AwakeningConfirmNodeGroup {
    AwakeningConfirmNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit AwakeningConfirmNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;            ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> ThumPosition;           ///< "Ref_PopFrame/Ref_ThumPosition"
    engine::Ref<engine::Button> AwakeningButton;        ///< "Ref_PopFrame/Ref_AwakeningButton"
    engine::Ref<engine::Button> CancelButton;           ///< "Ref_PopFrame/Ref_CancelButton"
    engine::Ref<engine::Object> CostGlintText;          ///< "Ref_PopFrame/glint_bg/Ref_costGlintText"
    engine::Ref<engine::Object> PossesGlintText;        ///< "Ref_PopFrame/glint_bg/Ref_possesGlintText"
    engine::Ref<engine::Object> AwakeningConfirmText;   ///< "Ref_PopFrame/Ref_AwakeningConfirmText", with "<awakeningbase_name>"
    engine::Ref<engine::Object> Character;              ///< "Ref_PopFrame/Ref_Character"
    engine::Ref<engine::Object> AfterAwakeningCharacterPosition;     ///< ".../Ref_AfterAwakeningCharacterPosition"
    engine::Ref<engine::Object> ElementStone;           ///< "Ref_PopFrame/Ref_ElementStone"
    engine::Ref<engine::Object> AfterAwakeningElementStonePosition;  ///< ".../Ref_AfterAwakeningElementStonePosition"
};
