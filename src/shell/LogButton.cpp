/*
 * Hit-tests a round button by the distance from the screen point to the object's position, and
 * loads and stores the circle's radius along with the base button's fields.
 */
#include "shell/LogButton.h"

#include "engine/Fields.h"
#include "engine/Object.h"

#include <cmath>

bool LogButton::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    const engine::Vector3 centre = GetObject().Position();
    return std::hypot(screenPoint.x - centre.x, screenPoint.y - centre.y) < radius_;
}

void LogButton::ReadFields(const engine::FieldReader& fields) {
    Button::ReadFields(fields);
    fields.Read("m_Radius", radius_);
}

void LogButton::WriteFields(engine::FieldWriter& fields) const {
    Button::WriteFields(fields);
    fields.Write("m_Radius", radius_);
}
