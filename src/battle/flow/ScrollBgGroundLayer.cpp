/*
 * Loads and saves the two shadow colours under matching keys; a key renamed in one method must be
 * renamed in the other.
 */
#include "battle/flow/ScrollBgGroundLayer.h"

#include "engine/Fields.h"

void ScrollBgGroundLayer::ReadFields(const engine::FieldReader& fields) {
    fields.Read("additionalShadowColor", additionalShadowColor);
    fields.Read("blendingShadowColor", blendingShadowColor);
}

void ScrollBgGroundLayer::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("additionalShadowColor", additionalShadowColor);
    fields.Write("blendingShadowColor", blendingShadowColor);
}
