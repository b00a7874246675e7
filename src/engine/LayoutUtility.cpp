/*
 * Folds the opinions of an object's layout sources into one number per axis; nothing is cached, so
 * each call asks the sources again.
 */
#include "engine/LayoutUtility.h"

#include "engine/LayoutElement.h"
#include "engine/LayoutSource.h"
#include "engine/Object.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Ask>
float Combine(const Object& object, float fallback, Ask&& ask) {
    float value = fallback;
    // Lies below the default priority 0, so the first source of that priority with an opinion
    // replaces the fallback.
    int priority = -1;
    for (LayoutSource* source : object.GetComponents<LayoutSource>()) {
        // LayoutSource does not derive from Component, hence the cross-cast; only a source that is
        // also a component can be skipped as disabled.
        const auto* component = dynamic_cast<const Component*>(source);
        if (component && !component->IsActiveAndEnabled()) continue;
        const float size = ask(*source);
        // Skipping comes before the priority test: sizes 50 and 80 at priority 0 and -1 at
        // priority 1 give 80.
        if (size < 0) continue;
        if (source->LayoutPriority() > priority) {
            priority = source->LayoutPriority();
            value = size;
        } else if (source->LayoutPriority() == priority) {
            value = std::max(value, size);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::MinSize(const Object& object, int axis) {
    return Combine(object, 0, [axis](const LayoutSource& s) { return s.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const Object& object, int axis) {
    const float preferred = Combine(object, 0, [axis](const LayoutSource& s) { return s.PreferredSize(axis); });
    // A minimum of 100 and a preferred size of 60 give 100.
    return std::max(MinSize(object, axis), preferred);
}

float LayoutUtility::FlexibleSize(const Object& object, int axis) {
    return Combine(object, 0, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const Object& object) {
    for (LayoutElement* element : object.GetComponents<LayoutElement>())
        if (element->Enabled() && element->IgnoreLayout()) return true;
    return false;
}

}  // namespace engine
