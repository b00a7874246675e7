#pragma once
// Sizes and scales a root canvas to the screen, from a reference resolution.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// With ScaleWithScreenSize the scale factor blends, on a log scale, between the width ratio
/// (match 0) and the height ratio (match 1) of the screen to the reference resolution. The canvas's
/// object then sits at the screen centre with that scale, and its rectangle is the screen size
/// divided by the factor. The screen is the runtime's; applied when enabled and every frame.
class CanvasScaler : public Component {
public:
    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    /// The factor of ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    /// Computes and applies the factor now.
    void Apply();

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    float Factor(Vector2 screen) const;

    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace engine
