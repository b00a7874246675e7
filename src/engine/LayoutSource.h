#pragma once
// What a component tells the layout about its object's size: minimum, preferred and flexible.

namespace engine {

/// Axis 0 is horizontal, 1 vertical. A negative size means "no opinion". Among the sources on one
/// object the highest priority with an opinion wins; equal priorities take the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called bottom-up before sizes along the axis are asked (horizontal first, then vertical).
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
