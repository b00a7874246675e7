#pragma once
// Cuts off what its object's meshes draw outside the design aspect ratio of 1136 : 640, on taller or
// wider screens, through the clipping rectangle of their materials.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Vector4.h"

#include <optional>
#include <string_view>

namespace engine {
class RectTransform;
}

/// Every frame, after the per-frame steps, writes the rectangle to the shared materials of every
/// active mesh renderer under its object (its own included); materials keep the last value after it
/// is gone. A screen of the design ratio writes nothing.
class TvScreenMask final : public engine::Component {
public:
    static constexpr std::string_view ClipRectProperty = "_SClipRect";

    /// (x min, y min, x max, y max) in main-canvas units for a main canvas of that size; none within
    /// half a unit of the design ratio.
    static std::optional<engine::Vector4> ClipRect(engine::Vector2 canvas);

protected:
    void LateUpdate() override;

private:
    const engine::RectTransform* MainCanvas();

    engine::Ref<engine::RectTransform> mainCanvas_;
    bool missingLogged_ = false;
};
