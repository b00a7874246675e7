#pragma once
// A rendered frame as a PNG file: RGBA rows, compressed for speed rather than size.

#include <cstdint>
#include <string>

namespace browserservice {

/// `pixels` holds `height` rows of `width` RGBA pixels, `pitch` bytes apart.
std::string EncodeFramePng(const uint8_t* pixels, int width, int height, int pitch);

}  // namespace browserservice
