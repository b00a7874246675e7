#pragma once
// A picture that post steps draw into and read from: the camera's picture, intermediates, the output.

#include "engine/Asset.h"

namespace engine {

/// Colour only, in the default format (8-bit RGBA); the depth buffer is recorded for the asker but
/// never kept. The pixels are made on first use, so a renderer that draws nothing costs no memory.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    /// Changes the size; the pixels are dropped when it changed.
    void Resize(int width, int height);

    /// width × height pixels, rows from the top; cleared to transparent black when first made.
    Texture& Pixels() { return Made(); }
    const Texture& Pixels() const { return Made(); }
    bool HasPixels() const { return !pixels_.rgba.empty(); }

private:
    Texture& Made() const;

    int width_;
    int height_;
    int depthBits_;
    mutable Texture pixels_;  // made on first use
};

}  // namespace engine
