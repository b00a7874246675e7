#pragma once
// Base of the components that place their children's rectangles (vertical, horizontal, grid).

#include "engine/Component.h"
#include "engine/LayoutSource.h"
#include "engine/Math.h"
#include "engine/TextAnchor.h"

#include <optional>
#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// Children that are inactive, lack a rectangle or ignore layout are left alone. Placed children
/// are anchored at the group's top-left corner. The topmost layout controller of a tree lays the
/// tree out in its late step, every frame; LayoutRebuilder::Rebuild does it on demand.
class LayoutGroup : public Component, public LayoutSource {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { ChangeLayoutInput(padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { ChangeLayoutInput(childAlignment_, alignment); }

    /// Places the children along the axis; their sizes along it were calculated before.
    virtual void SetLayout(int axis) = 0;

    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

    /// "padding" is four numbers: left, right, top, bottom.
    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void LateUpdate() override;

    std::vector<RectTransform*> RectChildren() const;
    Vector2 OwnSize() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float PaddingOnAxis(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    static float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    /// Where content of the given size (padding excluded) starts, by the child alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// pos is from the group's left edge (axis 0) or top edge (axis 1); without a size the child's
    /// own size stays.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
