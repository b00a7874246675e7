#include "browser-service/FontBook.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

namespace browserservice {

namespace {

void InitTtf() {
    static std::once_flag once;
    std::call_once(once, [] { TTF_Init(); });
}

}  // namespace

engine::Result<void> FontBook::Check(const std::string& path) {
    InitTtf();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (!font) return engine::Fail("font: cannot open " + path + ": " + TTF_GetError());
    TTF_CloseFont(font);
    return {};
}

FontBook::~FontBook() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontBook::Get(int pixels) {
    InitTtf();
    pixels = std::clamp(pixels, 1, 400);
    if (const auto found = fonts_.find(pixels); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
    if (font) fonts_[pixels] = font;
    return font;
}

}  // namespace browserservice
