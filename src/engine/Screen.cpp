/*
 * Stores the screen's size and orientation, and sends a side swap through SetResolution so that a
 * turn raises the same event as a plain size change.
 */
#include "engine/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    resized_.Raise(width_, height_);
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    const bool wantsPortrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const bool wantsLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // 1280x720 set to Portrait becomes 720x1280; a square screen or AutoRotation swaps nothing.
    if ((wantsPortrait && width_ > height_) || (wantsLandscape && height_ > width_)) SetResolution(height_, width_);
}

}  // namespace engine
