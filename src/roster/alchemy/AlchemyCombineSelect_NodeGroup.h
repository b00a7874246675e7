#pragma once
// The nodes of the alchemy selection scene and of its grid page, found once by name.

#include "engine/Ref.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct AlchemyCombineSelect_NodeGroup {
    AlchemyCombineSelect_NodeGroup() = default;
    explicit AlchemyCombineSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PagePosition;  ///< "Ref_PagePosition", the grid page's parent
    engine::Ref<engine::Object> SelectCountText;  ///< "selectCountText", a template with "<now>"
    std::vector<engine::Ref<engine::Object>> CostGlintTexts;    ///< every "costGlintText"
    std::vector<engine::Ref<engine::Object>> PossesGlintTexts;  ///< every "possesGlintText"
    /// "R_CountText", "SR_CountText", "UR_CountText", "LE_CountText": the held auxiliary materials.
    std::array<engine::Ref<engine::Object>, 4> AuxiliaryCountTexts;
    engine::Ref<engine::Object> GlintShortage;              ///< "text_to_glintShortage"
    engine::Ref<engine::Object> AuxiliaryMaterialShortage;  ///< "text_to_auxiliaryMaterialShortage"
    engine::Ref<engine::Object> NoData;                     ///< "text_to_nodata"
    engine::Ref<engine::Button> CombineNormalButton;        ///< "button_combine_normal"
    engine::Ref<engine::Button> CombineAuxiliaryButton;     ///< "button_combine_auxiliary"
    engine::Ref<engine::Object> DescriptionNormal;          ///< "text_to_description_normal"
    engine::Ref<engine::Object> DescriptionAuxiliary;       ///< "text_to_description_auxiliary"
    engine::Ref<engine::Object> FooterNormal;               ///< "footer_normal"
    engine::Ref<engine::Object> FooterAuxiliary;            ///< "footer_auxiliary"
    engine::Ref<engine::Button> ClearButton;                ///< "button_clear"
    engine::Ref<engine::Button> ConfirmButton;              ///< "Ref_AlchemyCombineTopConfirmButton"
    engine::Ref<engine::Button> SortButton;                 ///< "button_header_sort"
    engine::Ref<engine::Button> SortButtonNow;              ///< "button_header_sort_now", a filter active
    engine::Ref<engine::Button> InfoSwitchButton;           ///< "button_header_info_switch"
    engine::Ref<engine::Button> BackButton;                 ///< "Ref_button_back"
};

struct AlchemyCombineSelectPage_NodeGroup {
    AlchemyCombineSelectPage_NodeGroup() = default;
    explicit AlchemyCombineSelectPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;  ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;   ///< the slots' parent, "Ref_Scroll View/Ref_Viewport/Ref_Content"
};
