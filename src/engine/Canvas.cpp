#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

const Canvas* ParentCanvas(const Canvas& canvas) {
    const Object* parent = canvas.GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

std::int32_t Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas(*this);
    return !parent || overrideSorting_ ? sortingOrder_ : parent->EffectiveSortingOrder();
}

CanvasScreenMap Canvas::ScreenMapOf(const Object& object) {
    const Canvas* root = object.GetComponentInParent<Canvas>();
    while (root && !root->IsRootCanvas()) root = ParentCanvas(*root);
    return root ? root->ScreenMap() : CanvasScreenMap{};
}

CanvasScreenMap Canvas::ScreenMap() const {
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return {};
    const Camera* camera = Camera::Main(GetRuntime());
    if (!camera) return {};
    const Vector3 origin = camera->WorldToScreenPoint({});
    const Vector3 unit = camera->WorldToScreenPoint({1, 0, 0});
    const float scale = unit.x - origin.x;
    if (!(scale > 0)) return {};
    return {scale, {origin.x, origin.y}};
}

void Canvas::PlaceOnCamera() {
    if (renderMode_ != RenderMode::ScreenSpaceCamera || !IsRootCanvas()) return;
    const Camera* camera = Camera::Main(GetRuntime());
    if (!camera) return;
    const Screen& screen = GetRuntime().Service<InputServices>().GetScreen();
    const float height = 2 * camera->OrthographicSize();
    const float width = screen.Height() > 0 ? height * static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : height;
    Object& object = GetObject();
    const Vector3 eye = camera->GetObject().Position();
    object.SetPosition({eye.x, eye.y, object.Position().z});
    object.SetLocalScale(Vector3::One());
    scaleFactor_ = screen.Height() > 0 ? static_cast<float>(screen.Height()) / height : 1;
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetPivot({0.5f, 0.5f});
        const Vector2 size{width, height};
        if (!(rect->SizeDelta() == size)) rect->SetSizeDelta(size);
    }
}

void Canvas::ReadFields(const FieldReader& fields) {
    std::int32_t mode = static_cast<std::int32_t>(renderMode_);
    if (fields.Read("renderMode", mode))
        renderMode_ = mode == 1 ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    fields.Read("sortingOrder", sortingOrder_);
    fields.Read("overrideSorting", overrideSorting_);
}

void Canvas::WriteFields(FieldWriter& fields) const {
    fields.Write("renderMode", static_cast<std::int32_t>(renderMode_));
    fields.Write("sortingOrder", sortingOrder_);
    fields.Write("overrideSorting", overrideSorting_);
}

}  // namespace engine
