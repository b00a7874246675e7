#pragma once
// The order in which the graphics of all canvases are drawn (and, reversed, hit by pointers).

#include <vector>

namespace engine {

class Graphic;
class Runtime;

/// Root canvases, and nested canvases that override sorting, are drawn by their sorting order
/// (equal orders in tree order); the graphics of each are drawn depth-first in tree order, except
/// those under a nested sorting canvas, which go with that canvas. Inactive objects, disabled
/// graphics and everything under a disabled canvas are left out, as are graphics outside canvases.
class DrawOrder {
public:
    static std::vector<Graphic*> Graphics(const Runtime& runtime);
};

}  // namespace engine
