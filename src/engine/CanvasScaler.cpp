/*
 * Fits a root canvas to the device screen by deriving one scale factor and writing it to the
 * canvas, its object and its rectangle. Apply does all the writing and takes the factor from
 * Factor, which depends on just the settings and the screen size. It runs again each frame, so a
 * resized screen or a changed setting is picked up without any notification.
 */
#include "engine/CanvasScaler.h"

#include "engine/Canvas.h"
#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::Factor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
    // Sizes of zero or less have no usable ratio or logarithm, so the factor stays 1. Together
    // with the fallback above this keeps the factor above zero, which Apply needs for its
    // division.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float match = std::clamp(match_, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms weighs doubling and halving equally. A 1600 x 600 screen against 800 x
    // 600 gives logs 1 and 0, so match 0 yields 2, match 1 yields 1 and match 0.5 yields about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    // A camera canvas is sized by its camera.
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera) return;
    const Screen& device = GetRuntime().Service<InputServices>().GetScreen();
    const Vector2 screen{static_cast<float>(device.Width()), static_cast<float>(device.Height())};
    const float factor = Factor(screen);
    canvas->SetScaleFactor(factor);
    Object& object = GetObject();
    object.SetLocalScale({factor, factor, 1});
    // With the pivot centred below, the scaled rectangle spans the screen from 0 to its width and
    // height. The depth is left as it was.
    object.SetLocalPosition({screen.x / 2, screen.y / 2, object.LocalPosition().z});
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetPivot({0.5f, 0.5f});
        const Vector2 size{screen.x / factor, screen.y / factor};
        // Size times factor gives back the screen size: 1600 pixels at factor 2 make 800 units. An
        // unchanged size is not written again, as this runs every frame.
        if (!(rect->SizeDelta() == size)) rect->SetSizeDelta(size);
    }
}

void CanvasScaler::ReadFields(const FieldReader& fields) {
    std::int32_t mode = static_cast<std::int32_t>(scaleMode_);
    // Any stored number but 1 selects the constant pixel size, and a field that is not read leaves
    // the mode alone.
    if (fields.Read("uiScaleMode", mode)) scaleMode_ = mode == 1 ? ScaleMode::ScaleWithScreenSize : ScaleMode::ConstantPixelSize;
    fields.Read("scaleFactor", scaleFactor_);
    fields.Read("referenceResolution", referenceResolution_);
    fields.Read("matchWidthOrHeight", match_);
}

void CanvasScaler::WriteFields(FieldWriter& fields) const {
    fields.Write("uiScaleMode", static_cast<std::int32_t>(scaleMode_));
    fields.Write("scaleFactor", scaleFactor_);
    fields.Write("referenceResolution", referenceResolution_);
    fields.Write("matchWidthOrHeight", match_);
}

}  // namespace engine
