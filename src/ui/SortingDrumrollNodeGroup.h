#pragma once
// The nodes of the sort-order picker, found once by their paths below its root: the two buttons and
// one scrolling list per kind, whose rows are the kind's sort orders in enumeration order.

#include "engine/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class SortingDrumrollControl;

struct SortingDrumrollNodeGroup {
    /// The list's frame, its viewport (which carries the control) and the content holding the rows.
    struct ScrollNodeGroup {
        ScrollNodeGroup() = default;
        ScrollNodeGroup(const engine::Object& root, const char* scrollViewPath);

        SortingDrumrollControl* Control() const;

        engine::Ref<engine::Object> ScrollView;
        engine::Ref<engine::Object> ViewPort;  ///< "/Ref_Viewport" below the scroll view
        engine::Ref<engine::Object> Content;   ///< "/Ref_Viewport/Ref_Content"
    };

    SortingDrumrollNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit SortingDrumrollNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;   ///< "Ref_PopFrame/Ref_button_close"
    engine::Ref<engine::Button> DecideButton;  ///< "Ref_PopFrame/Ref_decideButton"
    ScrollNodeGroup Character;                 ///< "Ref_PopFrame/Ref_sort_alignment_base/Ref_Chara_ScrollView"
    ScrollNodeGroup ElementStone;              ///< ".../Ref_ElementStone_ScrollView"
    ScrollNodeGroup Equipment;                 ///< ".../Ref_Equipment_ScrollView"
};
