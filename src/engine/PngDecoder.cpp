/*
 * Turns PNG bytes in memory into an RGBA texture, four bytes a pixel. The signature and the
 * header's size are checked first, so that SDL_image only gets pictures within the side limit. Its
 * surface is then converted to one pixel format and copied into the texture, and each failure
 * returns a message instead.
 */
#include "engine/PngDecoder.h"

#include "engine/Asset.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t HeaderEnd = 24;  // signature, IHDR length and type, width, height

// The inner cast to unsigned char stops bytes from 0x80 up from sign-extending over the higher
// ones; 00 00 01 00 gives 256.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// SDL_image keeps its initialisation in unguarded globals: do it once, before any worker decodes.
void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

Result<std::shared_ptr<Texture>> DecodePng(std::string_view bytes) {
    // The length test comes first: it keeps memcmp, substr and both size reads within bytes.
    if (bytes.size() < HeaderEnd || std::memcmp(bytes.data(), Signature.data(), Signature.size()) != 0 ||
        bytes.substr(12, 4) != "IHDR")
        return Fail("not a PNG file");
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > MaxTextureSide || height > MaxTextureSide)
        return Fail(fmt::format("PNG size {}x{} is outside 1 to {} pixels a side", width, height, MaxTextureSide));

    InitialiseOnce();
    // The stream reads bytes in place; the 1 makes IMG_LoadTyped_RW close it, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    if (!loaded) return Fail(fmt::format("PNG cannot be decoded: {}", IMG_GetError()));
    // RGBA32 is r, g, b, a in memory on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Fail(fmt::format("PNG cannot be converted to RGBA: {}", SDL_GetError()));

    auto texture = std::make_shared<Texture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    // Rows are copied one by one because the surface's pitch may include padding; the texture's
    // rows have none, so 3 pixels take 12 bytes.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    texture->rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->rgba.data() + row * y, static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine
