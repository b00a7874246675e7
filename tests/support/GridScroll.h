#pragma once
// Scrolls a vertical thumbnail grid as a player's drag would, so that a given cell comes into view, and
// tells which cells lie in view: a grid fills only those.

#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace testing_support {

/// Places the grid's content so that the row holding cell `index` has its top at the viewport's top,
/// by the grid's own pitch, top padding and column count; near the end the content stops with its
/// bottom at the viewport's bottom, where a drag comes to rest, the row then lower in view. False when
/// the content has no grid layout.
inline bool ScrollGridRowIntoView(engine::RectTransform& content, std::int32_t index) {
    const auto* grid = content.GetObject().GetComponent<engine::GridLayoutGroup>();
    if (!grid || index < 0 || grid->ConstraintCount() <= 0) return false;
    const auto row = static_cast<float>(index / grid->ConstraintCount());
    const float pitch = grid->CellSize().y + grid->Spacing().y;
    float top = grid->Padding().top + row * pitch;
    const engine::Object* viewport = content.GetObject().Parent();
    if (const auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr)
        top = std::min(top, std::max(0.0f, content.Size().y - view->Size().y));
    content.SetAnchoredPosition({content.AnchoredPosition().x, top});
    return true;
}

/// The same for the cell whose slot holds `item`: the slot is a child of the grid's content.
inline bool ScrollGridRowIntoView(const engine::Object& item) {
    const engine::Object* slot = item.Parent();
    engine::Object* content = slot ? slot->Parent() : nullptr;
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    return rect && ScrollGridRowIntoView(*rect, slot->SiblingIndex());
}

/// Whether the cell's rectangle shares an area with the viewport's, the parent of the cell's content;
/// rectangles that only touch do not.
inline bool GridCellInView(const engine::Object& cell) {
    const engine::Object* content = cell.Parent();
    const engine::Object* viewport = content ? content->Parent() : nullptr;
    const auto* own = cell.GetComponent<engine::RectTransform>();
    const auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    if (!own || !view) return false;
    const auto a = own->WorldCorners();
    const auto b = view->WorldCorners();
    const auto apart = [](float lowA, float highA, float lowB, float highB) {
        return std::max(lowA, highA) <= std::min(lowB, highB) || std::max(lowB, highB) <= std::min(lowA, highA);
    };
    return !apart(a[0].x, a[2].x, b[0].x, b[2].x) && !apart(a[0].y, a[2].y, b[0].y, b[2].y);
}

/// Whether the grid's content holds `count` cells and every one of them in view holds its thumbnail.
inline bool GridCellsInViewFilled(const engine::Object& content, std::int32_t count) {
    if (static_cast<std::int32_t>(content.ChildCount()) != count) return false;
    for (const engine::Object* cell : content.Children())
        if (cell->ChildCount() == 0 && GridCellInView(*cell)) return false;
    return true;
}

/// Scrolls the row of cell `index` into view by ScrollGridRowIntoView, then calls step() (one frame)
/// until the cells in view hold their thumbnails, at most `frames` times. False when the content has no
/// grid layout or a cell in view stayed empty.
template <typename Step>
bool ShowGridRow(engine::RectTransform& content, std::int32_t index, Step&& step, int frames = 30) {
    if (!ScrollGridRowIntoView(content, index)) return false;
    const engine::Object& cells = content.GetObject();
    const auto count = static_cast<std::int32_t>(cells.ChildCount());
    for (int frame = 0; frame < frames && !GridCellsInViewFilled(cells, count); ++frame) step();
    return GridCellsInViewFilled(cells, count);
}

/// Shows the grid's rows one after another from the first by ShowGridRow, and after each calls
/// read(index, thumbnail) for each cell of the row. The last row stays in view. False when the content
/// has no grid layout or a row's cells stayed empty.
template <typename Step, typename Read>
bool ReadGridRowByRow(engine::RectTransform& content, Step&& step, Read&& read, int frames = 30) {
    const auto* grid = content.GetObject().GetComponent<engine::GridLayoutGroup>();
    if (!grid) return false;
    const engine::Object& cells = content.GetObject();
    const auto count = static_cast<std::int32_t>(cells.ChildCount());
    for (std::int32_t first = 0; first < count; first += grid->ConstraintCount()) {
        if (!ShowGridRow(content, first, step, frames)) return false;
        const std::int32_t end = std::min(count, first + grid->ConstraintCount());
        for (std::int32_t index = first; index < end; ++index) {
            const engine::Object& cell = cells.Child(static_cast<std::size_t>(index));
            if (cell.ChildCount() == 0) return false;
            read(index, cell.Child(0));
        }
    }
    return true;
}

}  // namespace testing_support
