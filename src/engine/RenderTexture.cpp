#include "engine/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depthBits_(depthBits) {}

void RenderTexture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    pixels_ = Texture{};
}

Texture& RenderTexture::Made() const {
    if (pixels_.rgba.empty()) {
        pixels_.width = width_;
        pixels_.height = height_;
        pixels_.rgba.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    }
    return pixels_;
}

}  // namespace engine
