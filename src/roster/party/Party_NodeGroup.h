#pragma once
// The nodes of the party view: the header with its arrows, power, menu button and team tabs, each
// team's focus mark, label and column background, the four member-column holders, the blessing text
// and the buttons on the right.

#include "engine/Ref.h"
#include "state/SaveUser.h"
#include "ui/PartyRole.h"

#include <tsl/ordered_map.h>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct Party_NodeGroup {
    /// What belongs to one team.
    struct TeamNodes {
        engine::Ref<engine::Button> Tab;               ///< "Ref_Header/Ref_TypeAttribute/Ref_Tab_<team>"
        engine::Ref<engine::Object> Focus;             ///< ".../Ref_Tab_<team>/Ref_Focus"
        engine::Ref<engine::Object> Label;             ///< ".../Ref_Tab_<team>/Ref_Label"
        engine::Ref<engine::Object> ColumnBackground;  ///< "Ref_ColumnBg/Ref_Bg_<team>"
    };

    Party_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Party_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> LeftArrow;    ///< "Ref_Header/Ref_Left_Arrow"
    engine::Ref<engine::Button> RightArrow;   ///< "Ref_Header/Ref_Right_Arrow"
    engine::Ref<engine::Object> PowerText;    ///< "Ref_Header/Ref_Power/Ref_Power_Text"
    engine::Ref<engine::Button> MenuButton;   ///< "Ref_Header/Ref_Menu_Button"
    /// Free_1 to Wind, in that order.
    tsl::ordered_map<PartyAttribute, TeamNodes> Teams;
    /// Leader to Sub, in that order: "Ref_Scroll View/Ref_Viewport/Ref_Content/Ref_Column_<role>".
    tsl::ordered_map<PartyRole, engine::Ref<engine::Object>> ColumnHolders;
    engine::Ref<engine::Object> ElementBlessText; ///< "Ref_Bless/Ref_Bless_Text"
    engine::Ref<engine::Button> RecommendButton;  ///< "Ref_Right/Ref_Right_Button_Reccommend"
    engine::Ref<engine::Button> StatusButton;     ///< "Ref_Right/Ref_Right_Button_Status"
    engine::Ref<engine::Button> QuestButton;      ///< "Ref_Right/Ref_QuestButton"
    engine::Ref<engine::Button> SaveButton;       ///< "Ref_Right/Ref_Right_Button_Save"
};
