#pragma once
// Widgets placed in a grid layout: scaled so that their rectangle fills one cell of the grid.

namespace engine {
class Object;
}  // namespace engine

/// The widget's local scale becomes (cell width / its width, cell height / its height, 1). Nothing
/// happens when the grid has no grid layout or the widget no rectangle of its own size.
void FitToGridCell(engine::Object& widget, const engine::Object& grid);
