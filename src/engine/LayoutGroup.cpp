/*
 * Supplies what concrete layout groups share: choosing the children, keeping the calculated sizes
 * and placing rectangles. For each axis the rebuilder first has the sizes calculated, children
 * before parents, then calls SetLayout from the parents down. Axis 0 is horizontal and axis 1
 * vertical throughout.
 */
#include "engine/LayoutGroup.h"

#include "engine/Fields.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

// Runs on each group, but does nothing unless this is the first enabled controller on its object
// and no enabled parent group takes care of it.
void LayoutGroup::LateUpdate() { LayoutRebuilder::RebuildIfRoot(*this); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

Vector2 LayoutGroup::OwnSize() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : Vector2{};
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorX(childAlignment_) : AnchorFromTop(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = axis == 0 ? OwnSize().x : OwnSize().y;
    // With width 200, padding 10 on both sides and content 100, the surplus is 80; alignment 0.5
    // starts the content at 10 + 40 = 50. Content that is too large makes the surplus negative,
    // and a centred start moves left.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size) {
    const Vector2 topLeft{0, 1};
    // Anchors come first, since the size and position set below are relative to them.
    if (!(child.AnchorMin() == topLeft) || !(child.AnchorMax() == topLeft)) child.SetAnchors(topLeft, topLeft);
    if (size) child.SetSizeWithCurrentAnchors(axis, *size);
    const Vector2 childSize = child.Size();
    Vector2 anchored = child.AnchoredPosition();
    // The position is that of the pivot, and y points up while pos counts down from the top: pos
    // 20, height 30 and pivot 0.5 give -20 - 15 = -35.
    if (axis == 0) anchored.x = pos + childSize.x * child.Pivot().x;
    else anchored.y = -pos - childSize.y * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::ReadFields(const FieldReader& fields) {
    std::vector<float> padding;
    // A list of any other length is ignored and the present padding stays.
    if (fields.Read("padding", padding) && padding.size() == 4) padding_ = {padding[0], padding[1], padding[2], padding[3]};
    std::int32_t alignment = static_cast<std::int32_t>(childAlignment_);
    if (fields.Read("childAlignment", alignment)) childAlignment_ = TextAnchorFromInt(alignment);
    LayoutInputChanged();
}

void LayoutGroup::WriteFields(FieldWriter& fields) const {
    fields.Write("padding", std::vector<float>{padding_.left, padding_.right, padding_.top, padding_.bottom});
    fields.Write("childAlignment", static_cast<std::int32_t>(childAlignment_));
}

}  // namespace engine
