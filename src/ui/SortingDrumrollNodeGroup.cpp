/*
 * Resolves the picker's nodes from fixed paths below its root. The paths must match the prefab's
 * node names, since a renamed node simply leaves its reference empty.
 */
#include "ui/SortingDrumrollNodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"
#include "ui/SortingDrumrollControl.h"

#include <string>

// The three paths all start at the picker's root, so the viewport and content paths repeat the
// scroll view's path as a prefix.
SortingDrumrollNodeGroup::ScrollNodeGroup::ScrollNodeGroup(const engine::Object& root, const char* scrollViewPath)
    : ScrollView(root.Find(scrollViewPath)),
      ViewPort(root.Find(std::string(scrollViewPath) + "/Ref_Viewport")),
      Content(root.Find(std::string(scrollViewPath) + "/Ref_Viewport/Ref_Content")) {}

// Looks the component up on each call instead of keeping it; callers must handle nullptr, returned
// when the viewport or its control is missing.
SortingDrumrollControl* SortingDrumrollNodeGroup::ScrollNodeGroup::Control() const {
    return ViewPort ? ViewPort->GetComponent<SortingDrumrollControl>() : nullptr;
}

SortingDrumrollNodeGroup::SortingDrumrollNodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_button_close")),
      DecideButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_decideButton")),
      Character(root, "Ref_PopFrame/Ref_sort_alignment_base/Ref_Chara_ScrollView"),
      ElementStone(root, "Ref_PopFrame/Ref_sort_alignment_base/Ref_ElementStone_ScrollView"),
      Equipment(root, "Ref_PopFrame/Ref_sort_alignment_base/Ref_Equipment_ScrollView") {}
