#pragma once
// The nodes of the awakening material selection, found once by their paths below the popup's root.
// Both templates share the paths; each holds only the section of its kind.

#include "engine/Ref.h"
#include "roster/growth/AwakeningStatusPanels.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

struct AwakeningMaterialSelectNodeGroup {
    AwakeningMaterialSelectNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit AwakeningMaterialSelectNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;            ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> BaseNameText;           ///< "Ref_PopFrame/Ref_BaseNameText"
    engine::Ref<engine::Object> BaseThumPosition;       ///< "Ref_PopFrame/Ref_BaseThumPosition"
    engine::Ref<engine::Object> MaterialThumGroup;      ///< "Ref_PopFrame/Ref_MaterialThumGroup", a grid layout
    engine::Ref<engine::Button> ConfirmButton;          ///< "Ref_PopFrame/Ref_ConfirmButton"
    engine::Ref<engine::Object> GlintShortage;          ///< "Ref_PopFrame/Ref_text_to_glintShortage"
    engine::Ref<engine::Object> CostGlintText;          ///< "Ref_PopFrame/glint_bg/Ref_costGlintText"
    engine::Ref<engine::Object> PossesGlintText;        ///< "Ref_PopFrame/glint_bg/Ref_possesGlintText"

    engine::Ref<engine::Object> Character;                   ///< "Ref_PopFrame/Ref_Character"
    AwakeningCharacterPanelNodeGroup BeforeCharacter;        ///< ".../Ref_Character/Ref_BeforeStatus"
    engine::Ref<engine::Object> AfterCharacterPosition;      ///< ".../Ref_Character/Ref_AfterStatusPosition"
    engine::Ref<engine::Object> ElementStone;                ///< "Ref_PopFrame/Ref_ElementStone"
    AwakeningElementStonePanelNodeGroup BeforeElementStone;  ///< ".../Ref_ElementStone/Ref_BeforeStatus"
    engine::Ref<engine::Object> AfterElementStonePosition;   ///< ".../Ref_ElementStone/Ref_AfterStatusPosition"
};
