/*
 * Decode reads the size straight from the file's first bytes, which also tells PNG from JPEG and
 * so picks the decoder. Only a size within the limits goes on to SDL_image, whose result is
 * converted to one fixed pixel format. The finished surface belongs to the PagePicture, which is
 * shared by pointer and frees it when the last holder lets go.
 */
#include "browser-service/PagePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace browserservice {

namespace {

struct Size {
    int width;
    int height;
};

// Checks no bounds: the caller makes sure that at + count lies within the bytes. The two bytes
// 0x01 0x2C give 300.
uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Size> PngSize(std::string_view bytes) {
    // 24 bytes cover the signature (8), the chunk's length (4) and name (4), then width and height
    // (4 each).
    if (bytes.size() < 24 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n" || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // A value too large for int turns negative here and is refused by the lower limit in Decode.
    return Size{static_cast<int>(BigEndian(bytes, 16, 4)), static_cast<int>(BigEndian(bytes, 20, 4))};
}

/// The first frame header's size, walking the segments from the start of the file.
std::optional<Size> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // Extra 0xFF bytes may stand before a marker as filling; step over them one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie in the range of frame headers but are none, so they carry no size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // After marker (2), length (2) and precision (1) the height comes first, at 5, then
            // the width, at 7.
            return Size{static_cast<int>(BigEndian(bytes, at + 7, 2)), static_cast<int>(BigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

engine::Result<std::shared_ptr<const PagePicture>> PagePicture::Decode(std::string_view bytes) {
    static std::once_flag once;
    // Runs once per process, even when several threads decode their first picture together.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    const std::optional<Size> png = PngSize(bytes);
    const std::optional<Size> size = png ? png : JpegSize(bytes);
    if (!size) return engine::Fail("picture: neither PNG nor JPEG");
    if (size->width < 1 || size->height < 1 || size->width > MaxSide || size->height > MaxSide)
        return engine::Fail("picture: " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                            " is outside 1 to " + std::to_string(MaxSide) + " pixels a side");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL_image close the stream, also on failure. The stream reads the caller's bytes
    // in place, so they must stay until this returns.
    SDL_Surface* loaded = stream ? IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG") : nullptr;
    if (!loaded) return engine::Fail(std::string("picture: cannot be decoded: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) return engine::Fail(std::string("picture: cannot be converted: ") + SDL_GetError());
    // The constructor is private, out of reach of std::make_shared.
    return std::shared_ptr<const PagePicture>(new PagePicture(rgba));
}

PagePicture::~PagePicture() { SDL_FreeSurface(surface_); }

int PagePicture::Width() const { return surface_->w; }
int PagePicture::Height() const { return surface_->h; }

}  // namespace browserservice
