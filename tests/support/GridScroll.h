#pragma once
// Scrolls a vertical thumbnail grid as a player's drag would, so that a given cell comes into view.

#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <cstdint>

namespace testing_support {

/// Places the grid's content so that the row holding cell `index` has its top at the viewport's top,
/// by the grid's own pitch, top padding and column count. False when the content has no grid layout.
inline bool ScrollGridRowIntoView(engine::RectTransform& content, std::int32_t index) {
    const auto* grid = content.GetObject().GetComponent<engine::GridLayoutGroup>();
    if (!grid || index < 0) return false;
    const auto row = static_cast<float>(index / grid->ConstraintCount());
    const float pitch = grid->CellSize().y + grid->Spacing().y;
    content.SetAnchoredPosition({content.AnchoredPosition().x, grid->Padding().top + row * pitch});
    return true;
}

/// The same for the cell whose slot holds `item`: the slot is a child of the grid's content.
inline bool ScrollGridRowIntoView(const engine::Object& item) {
    const engine::Object* slot = item.Parent();
    engine::Object* content = slot ? slot->Parent() : nullptr;
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    return rect && ScrollGridRowIntoView(*rect, slot->SiblingIndex());
}

}  // namespace testing_support
