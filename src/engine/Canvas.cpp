/*
 * Ties a canvas to its camera in both directions: PlaceOnCamera fits the canvas to the camera's
 * view, and ScreenMap derives from the same camera how world points land on the screen. Both ask
 * RenderCamera anew on each call, so a changed camera takes effect without any cached state.
 * Without a camera, placement does nothing and the map is the identity.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// The search starts at the parent object, so a canvas never finds itself.
const Canvas* ParentCanvas(const Canvas& canvas) {
    const Object* parent = canvas.GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    PlaceOnCamera();
}

const Camera* Canvas::RenderCamera() const {
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    if (const Camera* own = worldCamera_.Get(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main(GetRuntime());
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

std::int32_t Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas(*this);
    // A nested canvas of order 5 under a root of order 2 yields 2, or 5 once it overrides sorting.
    return !parent || overrideSorting_ ? sortingOrder_ : parent->EffectiveSortingOrder();
}

CanvasScreenMap Canvas::ScreenMapOf(const Object& object) {
    // Overlay canvases on the way up are passed over. The nearest camera canvas decides, even when
    // it has no camera and yields the identity.
    for (const Canvas* canvas = object.GetComponentInParent<Canvas>(); canvas; canvas = ParentCanvas(*canvas))
        if (canvas->renderMode_ == RenderMode::ScreenSpaceCamera) return canvas->ScreenMap();
    return {};
}

Vector2 Canvas::ScreenToLocalPoint(const Object& object, Vector2 screen) {
    const Vector2 world = ScreenMapOf(object).ToWorld(screen);
    const Vector3 local = object.InverseTransformPoint({world.x, world.y, object.Position().z});
    return {local.x, local.y};
}

CanvasScreenMap Canvas::ScreenMap() const {
    const Camera* camera = RenderCamera();
    if (!camera) return {};
    // Projecting the world origin and a point one unit to its right gives offset and scale. On an
    // 800x600 screen with orthographic size 5 and the camera at the origin, the offset is (400,
    // 300) and the scale 60.
    const Vector3 origin = camera->WorldToScreenPoint({});
    const Vector3 unit = camera->WorldToScreenPoint({1, 0, 0});
    const float scale = unit.x - origin.x;
    // ToWorld divides by scale, so zero is refused; the negated form catches NaN too.
    if (!(scale > 0)) return {};
    return {scale, {origin.x, origin.y}};
}

void Canvas::PlaceOnCamera() {
    const Camera* camera = RenderCamera();
    if (!camera) return;
    const Screen& screen = GetRuntime().Service<InputServices>().GetScreen();
    const float height = 2 * camera->OrthographicSize();
    const float width = screen.Height() > 0 ? height * static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : height;
    Object& object = GetObject();
    scaleFactor_ = screen.Height() > 0 ? static_cast<float>(screen.Height()) / height : 1;
    if (auto* rect = GetComponent<RectTransform>()) {
        // Nested, it must not stretch with its parent.
        const Vector2 centre{0.5f, 0.5f};
        rect->SetAnchorMin(centre);
        rect->SetAnchorMax(centre);
        rect->SetPivot(centre);
        const Vector2 size{width, height};
        if (!(rect->SizeDelta() == size)) rect->SetSizeDelta(size);
    }
    // Cancels the scale inherited from above: a parent scale of 2 gives a local scale of 0.5. A
    // zero scale has no inverse and is left at 1.
    const Vector3 above = object.Parent() ? object.Parent()->LossyScale() : Vector3::One();
    const auto unscale = [](float scale) { return scale != 0 ? 1 / scale : 1; };
    object.SetLocalScale({unscale(above.x), unscale(above.y), unscale(above.z)});
    const Vector3 eye = camera->GetObject().Position();
    object.SetPosition({eye.x, eye.y, object.Position().z});
}

void Canvas::ReadFields(const FieldReader& fields) {
    std::int32_t mode = static_cast<std::int32_t>(renderMode_);
    if (fields.Read("renderMode", mode))
        renderMode_ = mode == 1 ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    fields.Read("sortingOrder", sortingOrder_);
    fields.Read("overrideSorting", overrideSorting_);
}

void Canvas::WriteFields(FieldWriter& fields) const {
    // The enumerator's number is what gets saved, so reordering RenderMode would change the
    // meaning of stored data.
    fields.Write("renderMode", static_cast<std::int32_t>(renderMode_));
    fields.Write("sortingOrder", sortingOrder_);
    fields.Write("overrideSorting", overrideSorting_);
}

}  // namespace engine
