#include "engine/Camera.h"

#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <cmath>

namespace engine {

void Camera::SetOrthographicSize(float size) {
    if (size > 0) orthographicSize_ = size;
}

float Camera::UnitsPerPixel() const {
    return 2 * orthographicSize_ / static_cast<float>(GetRuntime().Service<InputServices>().GetScreen().Height());
}

Vector2 Camera::ScreenCentre() const {
    const Screen& screen = GetRuntime().Service<InputServices>().GetScreen();
    return {screen.Width() * 0.5f, screen.Height() * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 centre = ScreenCentre();
    const float scale = UnitsPerPixel();
    const Vector3 offset{(screen.x - centre.x) * scale, (screen.y - centre.y) * scale, screen.z};
    return GetObject().Position() + GetObject().Rotation() * offset;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 offset = GetObject().Rotation().Inverse() * (world - GetObject().Position());
    const Vector2 centre = ScreenCentre();
    const float scale = UnitsPerPixel();
    return {centre.x + offset.x / scale, centre.y + offset.y / scale, offset.z};
}

std::optional<Vector2> Camera::ScreenPointToLocalPoint(const Object& plane, Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    const Vector3 along = GetObject().Rotation() * Vector3{0, 0, 1};
    const Vector3 normal = plane.Rotation() * Vector3{0, 0, 1};
    const float facing = Vector3::Dot(along, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = Vector3::Dot(plane.Position() - origin, normal) / facing;
    const Vector3 local = plane.InverseTransformPoint(origin + along * distance);
    return Vector2{local.x, local.y};
}

namespace {

/// Names the kept answer of Camera::Main.
struct MainCameraQuery {};

}  // namespace

Camera* Camera::Main(const Runtime& runtime) {
    return runtime.KeptQuery<Camera>(TypeIdOf<MainCameraQuery>(), [&]() -> Camera* {
        for (const Object* root : runtime.Roots())
            for (Camera* camera : root->GetComponentsInChildren<Camera>())
                if (camera->Enabled() && camera->GetObject().Tag() == MainCameraName) return camera;
        const Object* named = runtime.Find(MainCameraName);
        Camera* camera = named ? named->GetComponent<Camera>() : nullptr;
        return camera && camera->Enabled() ? camera : nullptr;
    });
}

void Camera::ReadFields(const FieldReader& fields) {
    float size = orthographicSize_;
    if (fields.Read("orthographicSize", size)) SetOrthographicSize(size);
}

void Camera::WriteFields(FieldWriter& fields) const { fields.Write("orthographicSize", orthographicSize_); }

}  // namespace engine
