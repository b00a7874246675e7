#pragma once
// The shared placement of the vertical and horizontal layout groups: children in a row or column.

#include "engine/LayoutGroup.h"

namespace engine {

/// Along the main axis children get their preferred sizes (shrunk towards their minimum when space
/// lacks) plus a share of the surplus by flexible size; across it they fill the group up to their
/// preferred size, or all of it when flexible. Without size control children keep their sizes and
/// are aligned in their cells.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { ChangeLayoutInput(spacing_, spacing); }
    bool ChildControlWidth() const { return childControl_[0]; }
    bool ChildControlHeight() const { return childControl_[1]; }
    void SetChildControl(bool width, bool height) {
        ChangeLayoutInput(childControl_[0], width);
        ChangeLayoutInput(childControl_[1], height);
    }
    bool ChildForceExpandWidth() const { return childForceExpand_[0]; }
    bool ChildForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        ChangeLayoutInput(childForceExpand_[0], width);
        ChangeLayoutInput(childForceExpand_[1], height);
    }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
};

}  // namespace engine
