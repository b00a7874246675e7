#pragma once
// The order in which the graphics of all canvases and the mesh renderers are drawn (and, reversed,
// the graphics hit by pointers).

#include <vector>

namespace engine {

class Graphic;
class MeshRenderer;
class Runtime;

/// One thing to draw: a graphic or a mesh renderer.
struct DrawItem {
    Graphic* graphic = nullptr;
    MeshRenderer* mesh = nullptr;
};

/// Root canvases, nested canvases that override sorting, and mesh renderers are drawn by their
/// sorting order (equal orders in tree order); the graphics of each canvas are drawn depth-first in
/// tree order, except those under a nested sorting canvas, which go with that canvas. Inactive
/// objects, disabled graphics and renderers, and the graphics under a disabled canvas are left out,
/// as are graphics outside canvases. A mesh renderer under a canvas is still no part of it.
class DrawOrder {
public:
    static std::vector<DrawItem> Items(const Runtime& runtime);
    /// The graphics of Items, in the same order.
    static std::vector<Graphic*> Graphics(const Runtime& runtime);
};

}  // namespace engine
