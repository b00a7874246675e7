/*
 * Resizes the object's own rectangle, one axis at a time, to the size its layout sources ask for.
 * Setting changes are announced as layout input, while the late step offers this component to the
 * rebuilder as a possible layout root.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/Fields.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <cstdint>

namespace engine {
namespace {

FitMode FitModeFrom(std::int32_t value) {
    // Stored numbers outside 0 to 2 would cast to no named mode, so 3 or -1 becomes Unconstrained.
    return value >= 0 && value <= 2 ? static_cast<FitMode>(value) : FitMode::Unconstrained;
}

}  // namespace

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::MinSize(GetObject(), axis)
                                                      : LayoutUtility::PreferredSize(GetObject(), axis);
    const float current = axis == 0 ? rect->Size().x : rect->Size().y;
    // Axis 0 is the width and anything else the height. A rectangle that already has the size is
    // not written again.
    if (current != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::LateUpdate() { LayoutRebuilder::RebuildIfRoot(*this); }

void ContentSizeFitter::ReadFields(const FieldReader& fields) {
    std::int32_t number = 0;
    // The mode is replaced only when the field was read, so a missing field keeps its current
    // mode.
    if (fields.Read("horizontalFit", number)) fit_[0] = FitModeFrom(number);
    if (fields.Read("verticalFit", number)) fit_[1] = FitModeFrom(number);
    LayoutInputChanged();
}

void ContentSizeFitter::WriteFields(FieldWriter& fields) const {
    fields.Write("horizontalFit", static_cast<std::int32_t>(fit_[0]));
    fields.Write("verticalFit", static_cast<std::int32_t>(fit_[1]));
}

}  // namespace engine
