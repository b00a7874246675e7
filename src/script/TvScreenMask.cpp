/*
 * Each LateUpdate takes the main canvas's size, has ClipRect work out the centred area of the
 * design ratio, and writes that to the materials. ClipRect uses nothing but its argument; the
 * canvas reference is kept between frames.
 */
#include "script/TvScreenMask.h"

#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <utility>

namespace {

// The two factors are 640 / 1136 and 1136 / 640, so each gives the design length that belongs to
// the other side.
constexpr float HeightPerWidth = 0.5633803f;
constexpr float WidthPerHeight = 1.775f;

}  // namespace

std::optional<engine::Vector4> TvScreenMask::ClipRect(engine::Vector2 canvas) {
    const float width = canvas.x;
    const float height = canvas.y;
    const float designHeight = width * HeightPerWidth;
    // Too tall: a canvas of 1136 × 852 has margins of about 106 and gives (0, 106, 1136, 746.5).
    if (height > designHeight + 0.5f) {
        const float margin = (height - designHeight) * 0.5f;
        return engine::Vector4{0, margin, width, designHeight + margin + 0.5f};
    }
    const float designWidth = height * WidthPerHeight;
    // Too wide: 1386 × 640 has margins of 125 and gives (125, 0, 1262, 640).
    if (width > designWidth + 0.5f) {
        const float margin = (width - designWidth) * 0.5f;
        return engine::Vector4{margin, 0, designWidth + margin + 1, height};
    }
    return std::nullopt;
}

void TvScreenMask::LateUpdate() {
    const engine::RectTransform* canvas = MainCanvas();
    if (!canvas) return;
    const auto clip = ClipRect(canvas->Size());
    if (!clip) return;
    for (const engine::MeshRenderer* renderer : GetObject().GetComponentsInChildren<engine::MeshRenderer>())
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetVector(ClipRectProperty, *clip);
}

const engine::RectTransform* TvScreenMask::MainCanvas() {
    if (const engine::RectTransform* kept = mainCanvas_.Get()) return kept;
    const engine::Object* canvas = GetRuntime().Find("MainCanvas");
    mainCanvas_ = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    // The search by name is repeated on each call while the canvas is missing, but the exchange
    // lets the warning through just once.
    if (!mainCanvas_ && !std::exchange(missingLogged_, true))
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no \"MainCanvas\" to mask by");
    return mainCanvas_.Get();
}
