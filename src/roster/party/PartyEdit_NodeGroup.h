#pragma once
// The nodes of the member picker, found once by their paths below its root: the header, the grid, and
// one result panel per kind (the three equipment kinds share one).

#include "engine/Ref.h"
#include "ui/CharacterColumnType.h"

#include <tsl/ordered_map.h>

namespace engine {
class Button;
class Object;
}  // namespace engine

/// A stat text of the chosen side with its two arrows.
struct PartyEditStatNodes {
    engine::Ref<engine::Object> Text;
    engine::Ref<engine::Object> Up;
    engine::Ref<engine::Object> Down;
};

/// HP, ATK and DEF of one side.
struct PartyEditStatColumn {
    PartyEditStatNodes Hp;
    PartyEditStatNodes Attack;
    PartyEditStatNodes Defense;
};

struct PartyEdit_NodeGroup {
    struct CharacterNodes {
        engine::Ref<engine::Object> OriginalPosition;  ///< "Ref_Current"
        engine::Ref<engine::Object> ChangePosition;    ///< "Ref_Change"
        PartyEditStatColumn Left;                      ///< "Ref_Left/Ref_HP_Text" …, without arrows
        PartyEditStatColumn Right;                     ///< "Ref_Right/Ref_HP_Text", "Ref_Right/Ref_HP_Up" …
    };
    /// One side of the stone panel.
    struct ElementStoneSide {
        engine::Ref<engine::Object> EffectText;  ///< "Ref_Effect_Text"
        engine::Ref<engine::Object> LvText;      ///< "Ref_Lv_Text"
        engine::Ref<engine::Object> BlessText;   ///< "Ref_Bless_Text"
    };
    struct ElementStoneNodes {
        engine::Ref<engine::Object> OriginalPosition;
        engine::Ref<engine::Object> ChangePosition;
        ElementStoneSide Before;  ///< "Ref_Before/…"
        ElementStoneSide After;   ///< "Ref_After/…"
    };
    struct EquipmentNodes {
        engine::Ref<engine::Object> OriginalPosition;   ///< worn: "Ref_Current"
        engine::Ref<engine::Object> ChangePosition;     ///< chosen: "Ref_Change"
        engine::Ref<engine::Object> CharacterPosition;  ///< "Ref_Character"
        PartyEditStatColumn Left;
        PartyEditStatColumn Right;
        /// Equipment_1 to Equipment_3: "Ref_Slot_A/Ref_Button_OFF" to "Ref_Slot_C/Ref_Button_OFF".
        tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Button>> SelectButton;
    };

    PartyEdit_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit PartyEdit_NodeGroup(const engine::Object& root);

    /// Character, ElementStone, Equipment_1 to Equipment_3; the equipment keys share their nodes.
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Object>> TitleText;
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Object>> ExplanationText;
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Object>> ResultTop;
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Button>> ResetButton;
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Button>> DecideButton;
    engine::Ref<engine::Button> FormSwitchButton;  ///< "Ref_Header/Ref_FormSwitchButton"
    engine::Ref<engine::Button> SortButton;        ///< "Ref_Header/Ref_SortButton"
    engine::Ref<engine::Button> SortButtonFilter;  ///< "Ref_Header/Ref_SortButton_Filter": while a filter is on
    engine::Ref<engine::Button> CloseButton;       ///< "Ref_Header/Ref_CloseButton"
    engine::Ref<engine::Object> ScrollViewport;    ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;     ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    CharacterNodes CharacterNode;                  ///< below "Ref_Result_Character"
    ElementStoneNodes ElmentStoneNode;             ///< below "Ref_Result_ElementStone"
    EquipmentNodes EquipmentNode;                  ///< below "Ref_Result_Equipment"
};
