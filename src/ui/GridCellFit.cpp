/*
 * Stretches a widget to its grid cell through local scale, leaving its rectangle alone: a 200 by
 * 100 widget in a 100 by 100 cell gets (0.5, 1, 1).
 */
#include "ui/GridCellFit.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

void FitToGridCell(engine::Object& widget, const engine::Object& grid) {
    const auto* layout = grid.GetComponent<engine::GridLayoutGroup>();
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!layout || !rect) return;
    const engine::Rect size = rect->LocalRect();
    // Both sides must be positive, as they are the divisors below.
    if (size.width > 0 && size.height > 0)
        widget.SetLocalScale({layout->CellSize().x / size.width, layout->CellSize().y / size.height, 1});
}
