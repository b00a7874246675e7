#pragma once
// PNG files to RGBA textures.

#include "engine/Result.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// Largest width or height accepted, so that a forged header cannot ask for gigabytes.
inline constexpr int MaxTextureSide = 8192;

/// Safe to call from worker threads.
Result<std::shared_ptr<Texture>> DecodePng(std::string_view bytes);

}  // namespace engine
