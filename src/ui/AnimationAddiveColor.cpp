/*
 * Pushes an animated additive colour to an object or its whole tree, but only in frames where it
 * differs from the last one applied.
 */
#include "ui/AnimationAddiveColor.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/SceneObjectExtentions.h"

namespace {

// Parent first, then each subtree.
void ApplyToTree(engine::Object& object, engine::Color color) {
    SceneObjectExtentions::SetAdditiveColor(object, color);
    for (engine::Object* child : object.Children()) ApplyToTree(*child, color);
}

}  // namespace

void AnimationAddiveColor::ReadFields(const engine::FieldReader& fields) {
    fields.Read("AddiveColor", addiveColor_);
    fields.Read("IsChild", isChild_);
}

void AnimationAddiveColor::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("AddiveColor", addiveColor_);
    fields.Write("IsChild", isChild_);
}

// prev_ starts black, so a colour that is black from the beginning is not applied until it
// changes.
void AnimationAddiveColor::LateUpdate() {
    // Alpha is not compared: an animation of the alpha alone applies nothing.
    if (addiveColor_.r == prev_.r && addiveColor_.g == prev_.g && addiveColor_.b == prev_.b) return;
    if (isChild_) ApplyToTree(GetObject(), addiveColor_);
    else SceneObjectExtentions::SetAdditiveColor(GetObject(), addiveColor_);
    // Stored only after applying, as the next frame's comparison value.
    prev_ = addiveColor_;
}
