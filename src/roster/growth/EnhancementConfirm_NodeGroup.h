#pragma once
// The nodes of the enhancement confirmation, found once by their paths below the popup's root.

#include "engine/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EnhancementConfirm_NodeGroup {
    struct HeaderNodes {
        engine::Ref<engine::Object> UpCharacter;         ///< "Ref_PopFrame/Header/Ref_Character_bg"
        engine::Ref<engine::Object> UpCharacterExp;      ///< ".../Ref_CharacterGetExp"
        engine::Ref<engine::Object> UpElementStone;      ///< "Ref_PopFrame/Header/Ref_ElementStone_bg"
        engine::Ref<engine::Object> UpElementStoneRate;  ///< ".../Ref_ElementStoneFormationLvProbability"
        engine::Ref<engine::Object> UpEquipment;         ///< "Ref_PopFrame/Header/Ref_Equipment_bg"
        engine::Ref<engine::Object> UpEquipmentExp;      ///< ".../Ref_EquipmentGetExp"
        engine::Ref<engine::Object> UpEquipmentRate;     ///< ".../Ref_EquipmentSkillLvProbability"
        engine::Ref<engine::Object> CostGlint;           ///< "Ref_PopFrame/Header/glint_bg/Ref_costGlintText"
        engine::Ref<engine::Object> PossessGlint;        ///< "Ref_PopFrame/Header/glint_bg/Ref_possesGlintText"
    };
    struct FooterNodes {
        engine::Ref<engine::Object> EnhancementName;    ///< "Ref_PopFrame/text_layout/Ref_text_to_confirm", with "<equipment_name>"
        engine::Ref<engine::Object> LevelAlert;         ///< "Ref_PopFrame/text_layout/Ref_text_to_LV1alert"
        engine::Ref<engine::Object> RarityAlert;        ///< "Ref_PopFrame/text_layout/Ref_text_to_rarity_alert", with "<select_rarity>"
        engine::Ref<engine::Object> CharacterAlert;     ///< "Ref_PopFrame/Ref_BottomAlertText/Ref_alertText_to_character"
        engine::Ref<engine::Object> ElementStoneAlert;  ///< ".../Ref_alertText_to_elementStone"
        engine::Ref<engine::Object> EquipmentAlert;     ///< ".../Ref_alertText_to_equipment"
    };

    EnhancementConfirm_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit EnhancementConfirm_NodeGroup(const engine::Object& root);

    HeaderNodes Header;
    FooterNodes Footer;
    engine::Ref<engine::Object> MaterialThumGroup;      ///< "Ref_PopFrame/Ref_MaterialThumGroup", a grid layout
    engine::Ref<engine::Button> CancelButton;           ///< "Ref_PopFrame/Ref_CancelButton"
    engine::Ref<engine::Button> EnhancementButton;      ///< "Ref_PopFrame/Ref_EnhancementButton"
};
