#pragma once
// The nodes of the base selection scene and of its list page, found once by their paths below each
// root.

#include "engine/Ref.h"
#include "state/session/EnhancementTopItem.h"

#include <tsl/ordered_map.h>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EnhancementBaseSelect_NodeGroup {
    EnhancementBaseSelect_NodeGroup() = default;
    explicit EnhancementBaseSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> BackButton;              ///< "Ref_button_back"
    engine::Ref<engine::Button> SortButton;              ///< "Ref_button_header_sort", no filter active
    engine::Ref<engine::Button> SortButtonNow;           ///< "Ref_button_header_sort_now", a filter active
    engine::Ref<engine::Button> DispSwitchButton;        ///< "Ref_DisplaySwitchingButton"
    engine::Ref<engine::Object> PagePosition;            ///< the page's parent
    engine::Ref<engine::Object> EnhancementDescription;  ///< "Ref_TitleLabel_Enhancement"
    engine::Ref<engine::Object> AwakeningDescription;    ///< "Ref_TitleLabel_Awakening"
};

struct EnhancementBaseSelectPage_NodeGroup {
    EnhancementBaseSelectPage_NodeGroup() = default;
    explicit EnhancementBaseSelectPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;  ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;   ///< the slots' parent, "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> EmptyTextRoot;   ///< "Ref_EmptyText"
    /// One text per flow, EnhancementCharacter to AwakeningElementStone.
    tsl::ordered_map<EnhancementTopItem, engine::Ref<engine::Object>> EmptyTexts;
};
