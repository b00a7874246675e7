#pragma once
// The menu panel of the image viewer: slides up to open and down to close.

#include "engine/Component.h"

/// Sits on the panel; the panel's closed position depends on the current height of "MainCanvas".
class ImageViewerBase final : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.4f;
    static constexpr const char* SlideTweenName = "ImageViewerMenuSlide";
    /// The closed panel sits at the anchored height -(main canvas height - MenuClosePos).
    static constexpr float MenuClosePos = 90.0f;

    /// Both tweens run from their fixed end, not from where the panel is.
    void Open();
    void Close();
    /// The tween step: the anchored vertical position, the horizontal one kept.
    void UpdateHandler(float value);

    /// The anchored vertical position of the closed panel, from the current main canvas.
    float ClosedPosition() const;

private:
    void Slide(float from, float to);
};
