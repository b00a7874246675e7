#pragma once
// Runs the layout of a tree: sizes are calculated bottom-up and applied top-down, the horizontal
// axis before the vertical one (so wrapped text knows its width before its height is asked).

namespace engine {

class Component;
class Object;

class LayoutRebuilder {
public:
    /// Nothing is done when nothing the layout reads has changed since the tree's last layout: the
    /// scene, a rectangle or a layout input (Runtime::SceneVersion, LayoutVersion, LayoutInputsVersion).
    static void Rebuild(Object& root);
    /// Rebuilds the controller's tree when the controller is the first enabled layout controller
    /// (group or size fitter) of its object and its parent has no layout group that places it.
    static void RebuildIfRoot(const Component& controller);

private:
    static void Calculate(Object& node, int axis);
    static void Apply(Object& node, int axis);
};

}  // namespace engine
