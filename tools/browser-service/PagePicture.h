#pragma once
// A picture of a page (PNG or JPEG), decoded once when the page arrives.

#include "engine/Result.h"

#include <memory>
#include <string_view>

struct SDL_Surface;

namespace browserservice {

class PagePicture {
public:
    /// Largest width or height decoded, checked in the file's header before any pixel is.
    static constexpr int MaxSide = 4096;

    static engine::Result<std::shared_ptr<const PagePicture>> Decode(std::string_view bytes);
    ~PagePicture();
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    int Width() const;
    int Height() const;
    /// RGBA pixels; read only.
    SDL_Surface* Surface() const { return surface_; }

private:
    explicit PagePicture(SDL_Surface* surface) : surface_(surface) {}
    SDL_Surface* surface_;
};

}  // namespace browserservice
