#include "engine/Camera.h"

#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <cmath>
#include <vector>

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

/// The cameras of a runtime that have been set up and not destroyed, in the order they were set up.
struct SetUpCameras {
    explicit SetUpCameras(Runtime&) {}
    std::vector<Camera*> cameras;
};

/// Whether a comes before b where the scene's components are found: its object first in depth-first
/// order, or on the same object, first among its components.
bool FoundBefore(const Runtime& runtime, const Camera& a, const Camera& b) {
    const Object& objectA = a.GetObject();
    const Object& objectB = b.GetObject();
    if (&objectA != &objectB) return runtime.Precedes(objectA, objectB);
    for (const auto& component : objectA.Components()) {
        if (component.get() == &a) return true;
        if (component.get() == &b) return false;
    }
    return false;
}

}  // namespace

void Camera::SetUp() { GetRuntime().Service<SetUpCameras>().cameras.push_back(this); }

void Camera::OnDestroy() { std::erase(GetRuntime().Service<SetUpCameras>().cameras, this); }

Camera* Camera::Main(const Runtime& runtime) {
    // Cameras count from their set-up on, which a camera in an active subtree has had (a template's as
    // soon as the whole template is built).
    Camera* first = nullptr;
    if (const SetUpCameras* setUp = runtime.ExistingService<SetUpCameras>())
        for (Camera* camera : setUp->cameras)
            if (camera->Enabled() && camera->GetObject().ActiveInHierarchy() &&
                camera->GetObject().Tag() == MainCameraName && (!first || FoundBefore(runtime, *camera, *first)))
                first = camera;
    if (first) return first;
    const Object* named = runtime.Find(MainCameraName);
    Camera* camera = named ? named->GetComponent<Camera>() : nullptr;
    return camera && camera->Enabled() ? camera : nullptr;
}

void Camera::ReadFields(const FieldReader& fields) {
    float size = orthographicSize_;
    if (fields.Read("orthographicSize", size)) SetOrthographicSize(size);
}

void Camera::WriteFields(FieldWriter& fields) const { fields.Write("orthographicSize", orthographicSize_); }

}  // namespace engine
