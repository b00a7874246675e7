/*
 * Lays children out in a single row or column. CalculateLayoutInput totals what the children need
 * on an axis, and SetLayout later divides the group's actual size using those totals, so it has to
 * run second for the same axis. Both take each child's figures from SizesOf; if they used
 * different figures, the cells would no longer add up to the group's size.
 */
#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include "engine/Fields.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                       int axis) const {
    ChildSizes sizes{};
    // A child whose size is not controlled counts with its current size, so it neither shrinks nor
    // grows.
    if (!childControl_[axis]) {
        sizes.min = sizes.preferred = AxisOf(child.Size(), axis);
    } else {
        sizes.min = LayoutUtility::MinSize(child.GetObject(), axis);
        sizes.preferred = LayoutUtility::PreferredSize(child.GetObject(), axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child.GetObject(), axis);
    }
    // Applies to uncontrolled children too: their cell takes a share of the surplus although the
    // child keeps its size.
    if (childForceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = PaddingOnAxis(axis);
    // For a row (vertical_ false) axis 0 gives false and axis 1 true; for a column it is the
    // reverse. Along the main axis sizes add up, across it the largest child decides.
    const bool acrossMainAxis = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (acrossMainAxis) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a gap after every child, the last included: widths 50 and 70 with spacing 10
    // give 140, less 10 is 130. An empty group has no gap to take back.
    if (!acrossMainAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = AxisOf(OwnSize(), axis);
    const bool acrossMainAxis = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    const auto children = RectChildren();
    if (acrossMainAxis) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // Fills the inner size only if the child is flexible: with inner 80, minimum 20 and
            // preferred 50 it gets 50, or 80 when flexible. A minimum above the inner size wins
            // and the child overflows; the max keeps the clamp's bounds in order.
            const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (childControl_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Aligns the child inside its cell: a child of 60 in a cell of 100 at alignment
                // 0.5 moves by 20. No size is passed, so only a position is given.
                const float inCell = (required - AxisOf(child->Size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell, std::nullopt);
            }
        }
        return;
    }
    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // Without flexible children the surplus stays empty and the whole block is shifted by the
        // alignment. The preferred size includes padding, which StartOffset is given without, as
        // in the branch above.
        if (FlexibleSize(axis) == 0) pos = StartOffset(axis, PreferredSize(axis) - PaddingOnAxis(axis));
        else if (FlexibleSize(axis) > 0) flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    // Below the preferred size all children shrink by the same fraction: a group with minimum 100,
    // preferred 200 and size 150 gives 0.5, so a child of 20 to 60 gets 40. Under the minimum it
    // stays 0 and the children overflow. Equal totals are skipped to avoid dividing by zero.
    float minToPreferred = 0;
    if (MinSize(axis) != PreferredSize(axis))
        minToPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (childControl_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - AxisOf(child->Size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell, std::nullopt);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep the
        // planned spacing.
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const FieldReader& fields) {
    LayoutGroup::ReadFields(fields);
    fields.Read("spacing", spacing_);
    // Index 0 is the width and 1 the height, the same numbering as the axis argument; WriteFields
    // must use the same keys for copies to keep these flags.
    fields.Read("childControlWidth", childControl_[0]);
    fields.Read("childControlHeight", childControl_[1]);
    fields.Read("childForceExpandWidth", childForceExpand_[0]);
    fields.Read("childForceExpandHeight", childForceExpand_[1]);
}

void HorizontalOrVerticalLayoutGroup::WriteFields(FieldWriter& fields) const {
    LayoutGroup::WriteFields(fields);
    fields.Write("spacing", spacing_);
    fields.Write("childControlWidth", childControl_[0]);
    fields.Write("childControlHeight", childControl_[1]);
    fields.Write("childForceExpandWidth", childForceExpand_[0]);
    fields.Write("childForceExpandHeight", childForceExpand_[1]);
}

}  // namespace engine
