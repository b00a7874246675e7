#pragma once
// A canvas: the root of a tree of graphics, drawn over the screen in sorting order.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {

class Camera;
class Object;

/// Overlay: world units are screen pixels. Camera: the canvas, root or nested, is drawn through its
/// render camera (the main camera when it has none), sits in front of it at world scale 1 and covers its view, so that the world units of
/// its tree are the camera's at any screen size.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// Where world points of a canvas land on the screen (pixels, origin bottom-left): offset + scale ×
/// world, in x and y.
struct CanvasScreenMap {
    float scale = 1;
    Vector2 offset;

    Vector2 ToScreen(Vector2 world) const { return {offset.x + scale * world.x, offset.y + scale * world.y}; }
    Vector2 ToWorld(Vector2 screen) const { return {(screen.x - offset.x) / scale, (screen.y - offset.y) / scale}; }
};

/// A root canvas covers the screen (its RectTransform is sized by the canvas scaler); a nested canvas
/// with override sorting is drawn by its own sorting order instead of its place in the parent's tree.
class Canvas : public Component {
public:
    std::int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    /// Screen pixels per canvas unit (set by the canvas scaler; 1 without one).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    /// The camera a camera canvas is drawn through and maps pointers with; none (or one destroyed,
    /// switched off or on an inactive object) means the main camera.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    /// The camera the canvas is drawn through now: its own when usable, else the main camera; nullptr
    /// for an overlay or without either.
    const Camera* RenderCamera() const;

    bool IsRootCanvas() const;
    /// The map of the object's tree: its camera canvas's render camera's view when a camera canvas
    /// lies above or at the object and that camera exists, else the identity.
    static CanvasScreenMap ScreenMapOf(const Object& object);
    /// A screen point in the object's local units, through the map of its tree.
    static Vector2 ScreenToLocalPoint(const Object& object, Vector2 screen);
    /// A camera canvas takes the camera's position in x and y, world scale 1 and the size of its view;
    /// done every frame, and at once by whoever has just moved the camera.
    void PlaceOnCamera();
    /// The sorting order that decides the draw order: own when root or overriding, else the parent's.
    std::int32_t EffectiveSortingOrder() const;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override { PlaceOnCamera(); }
    void Update() override { PlaceOnCamera(); }

private:
    /// The map of this canvas's tree.
    CanvasScreenMap ScreenMap() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
