#pragma once
// An orthographic camera: converts between screen pixels and world units.

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>

namespace engine {

class Object;
class Runtime;

/// Looks along +z from its object's world position and rotation over the whole screen; the screen
/// centre shows the camera's position and the screen's height spans twice the orthographic size.
class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 5;
    static constexpr const char* MainCameraName = "MainCamera";

    /// Half the height of the view, in world units; sizes of zero or less are ignored.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    /// Screen pixels (origin bottom-left) to world; z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// The screen point's ray along the view, met with the plane of the object's local x and y
    /// axes, in the object's local units; none when the ray runs along that plane.
    std::optional<Vector2> ScreenPointToLocalPoint(const Object& plane, Vector2 screen) const;

    /// The first active, enabled camera on an object tagged "MainCamera", else the one on the active
    /// object named "MainCamera"; nullptr when neither exists.
    static Camera* Main(const Runtime& runtime);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    /// A camera counts for Main from its set-up to its destruction.
    void SetUp() override;
    void OnDestroy() override;

private:
    /// World units per screen pixel.
    float UnitsPerPixel() const;
    Vector2 ScreenCentre() const;

    float orthographicSize_ = DefaultOrthographicSize;
};

}  // namespace engine
