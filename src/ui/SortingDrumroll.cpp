/*
 * Builds the picker view and decides which of its three scrolling lists is shown. Create hides
 * them all and shows only the frame matching the open sort popup; OnAfterAppear later shows that
 * list's viewport and places it at the stored start row. The kind is not stored but asked of the
 * sort popup each time, so that popup has to be open at both moments.
 */
#include "ui/SortingDrumroll.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/SceneCanvases.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingDrumrollInputListener.h"
#include "ui/SortingOrder.h"

#include <initializer_list>

namespace {

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

SortingDrumroll* SortingDrumroll::Create(int32_t startIndex) {
    SortingDrumroll* picker = CreateView<SortingDrumroll>(BundlePath, TemplatePath);
    if (!picker) return nullptr;
    picker->m_NodeGroup = SortingDrumrollNodeGroup(picker->GetObject());
    // Hides the frames and viewports of all three kinds first, so the step below has just one
    // frame to turn on.
    for (const auto* group : {&picker->m_NodeGroup.Character, &picker->m_NodeGroup.ElementStone,
                              &picker->m_NodeGroup.Equipment}) {
        SetActive(group->ViewPort, false);
        SetActive(group->ScrollView, false);
    }
    if (const auto* group = picker->ScrollGroup(OpenSortingType())) SetActive(group->ScrollView, true);
    else engine::Log(engine::LogLevel::Warning, "drumroll: no sort popup is open; no list is shown");
    // Kept until OnAfterAppear, the point where the list is positioned.
    picker->m_InitIndex = startIndex;
    return picker;
}

SortingOrder* SortingDrumroll::FindSortingOrder() {
    engine::Object* canvas = SceneCanvases::SystemCanvas();
    return canvas ? canvas->GetComponentInChildren<SortingOrder>() : nullptr;
}

std::optional<SortingType> SortingDrumroll::OpenSortingType() {
    const SortingOrder* popup = FindSortingOrder();
    return popup ? std::optional(popup->GetSortingType()) : std::nullopt;
}

const SortingDrumrollNodeGroup::ScrollNodeGroup* SortingDrumroll::ScrollGroup(std::optional<SortingType> kind) const {
    if (!kind) return nullptr;
    switch (*kind) {
    case SortingType::Character: return &m_NodeGroup.Character;
    case SortingType::ElementStone: return &m_NodeGroup.ElementStone;
    case SortingType::Equipment: return &m_NodeGroup.Equipment;
    }
    // Reached only by a number outside the enumeration; callers treat it like no open popup.
    return nullptr;
}

std::optional<InputListenerClass> SortingDrumroll::InputListenerType() const {
    return InputListenerClass::Of<SortingDrumrollInputListener>();
}

// Looks the kind up again; if the sort popup has gone since Create, the viewport stays hidden and
// no row is set.
void SortingDrumroll::OnAfterAppear() {
    const auto* group = ScrollGroup(OpenSortingType());
    if (!group) return;
    SetActive(group->ViewPort, true);
    if (SortingDrumrollControl* control = group->Control()) control->InitIndex(m_InitIndex);
}
