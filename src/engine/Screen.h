#pragma once
// The screen of the device: size in pixels, density and orientation.

#include "engine/Event.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// Sizes are pixels of the drawable area. The input source of a real run keeps them current.
class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;
    static constexpr float DefaultDpi = 320;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Ignores sizes below one pixel; raises Resized when the size changed.
    void SetResolution(int width, int height);

    float Dpi() const { return dpi_; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    ScreenOrientation Orientation() const { return orientation_; }
    /// A fixed landscape or portrait orientation swaps the sides when they do not match it.
    void SetOrientation(ScreenOrientation orientation);

    /// Raised with the new width and height after the size changed.
    Event<int, int>& Resized() { return resized_; }

private:
    int width_ = DefaultWidth;
    int height_ = DefaultHeight;
    float dpi_ = DefaultDpi;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
    Event<int, int> resized_;
};

}  // namespace engine
