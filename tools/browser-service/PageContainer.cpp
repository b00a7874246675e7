#include "browser-service/PageContainer.h"

#include "browser-service/FontBook.h"
#include "browser-service/PagePicture.h"
#include "browser-service/PageResources.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace browserservice {

namespace {

SDL_Renderer* RendererOf(litehtml::uint_ptr target) { return reinterpret_cast<SDL_Renderer*>(target); }

SDL_Rect RectOf(const litehtml::position& place) { return {place.x, place.y, place.width, place.height}; }

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, litehtml::web_color color) {
    if (color.alpha == 0 || rect.w <= 0 || rect.h <= 0) return;
    SDL_SetRenderDrawColor(renderer, color.red, color.green, color.blue, color.alpha);
    SDL_RenderFillRect(renderer, &rect);
}

/// Draws the surface into each rectangle; one texture for all of them.
void Blit(SDL_Renderer* renderer, SDL_Surface* surface, const std::vector<SDL_Rect>& places, Uint8 alpha = 255) {
    if (places.empty()) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    for (const SDL_Rect& place : places) SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_DestroyTexture(texture);
}

}  // namespace

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t*, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* metrics) {
    TTF_Font* font = fonts_.Get(size);
    if (!font) return 0;
    int style = TTF_STYLE_NORMAL;
    if (weight >= 600) style |= TTF_STYLE_BOLD;
    if (italic == litehtml::fontStyleItalic) style |= TTF_STYLE_ITALIC;
    const Face face{font, style, decoration, size, TTF_FontAscent(font)};
    if (metrics) {
        metrics->ascent = face.ascent;
        metrics->descent = -TTF_FontDescent(font);
        metrics->height = metrics->ascent + metrics->descent;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        metrics->x_height = TTF_GlyphMetrics(font, 'x', &minX, &maxX, &minY, &maxY, &advance) == 0 ? maxY : size / 2;
        metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    faces_.push_back(face);
    return faces_.size();
}

const PageContainer::Face* PageContainer::FaceOf(litehtml::uint_ptr font) const {
    return font >= 1 && font <= faces_.size() ? &faces_[font - 1] : nullptr;
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
    const Face* face = FaceOf(font);
    if (!face || !text || !*text) return 0;
    TTF_SetFontStyle(face->font, face->style);
    int width = 0, height = 0;
    return TTF_SizeUTF8(face->font, text, &width, &height) == 0 ? width : 0;
}

void PageContainer::draw_text(litehtml::uint_ptr target, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& place) {
    const Face* face = FaceOf(font);
    if (!face || !text || !*text) return;
    SDL_Renderer* renderer = RendererOf(target);
    ApplyClip(renderer);
    TTF_SetFontStyle(face->font, face->style);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face->font, text, SDL_Color{color.red, color.green, color.blue, 255});
    if (glyphs) {
        Blit(renderer, glyphs, {SDL_Rect{place.x, place.y, glyphs->w, glyphs->h}}, color.alpha);
        SDL_FreeSurface(glyphs);
    }
    const int thickness = std::max(1, face->size / 16);
    const int width = text_width(text, font);
    if (face->decoration & litehtml::font_decoration_underline)
        Fill(renderer, {place.x, place.y + face->ascent + thickness, width, thickness}, color);
    if (face->decoration & litehtml::font_decoration_linethrough)
        Fill(renderer, {place.x, place.y + face->ascent * 2 / 3, width, thickness}, color);
    if (face->decoration & litehtml::font_decoration_overline) Fill(renderer, {place.x, place.y, width, thickness}, color);
}

void PageContainer::draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) {
    SDL_Renderer* renderer = RendererOf(target);
    ApplyClip(renderer);
    if (!marker.image.empty()) {
        const auto found = resources_.pictures.find(Resolve(marker.image, marker.baseurl ? marker.baseurl : ""));
        if (found != resources_.pictures.end()) Blit(renderer, found->second->Surface(), {RectOf(marker.pos)});
        return;
    }
    const SDL_Rect box = RectOf(marker.pos);
    switch (marker.marker_type) {
    case litehtml::list_style_type_circle: {
        const int line = std::max(1, box.w / 5);
        Fill(renderer, {box.x, box.y, box.w, line}, marker.color);
        Fill(renderer, {box.x, box.y + box.h - line, box.w, line}, marker.color);
        Fill(renderer, {box.x, box.y, line, box.h}, marker.color);
        Fill(renderer, {box.x + box.w - line, box.y, line, box.h}, marker.color);
        break;
    }
    case litehtml::list_style_type_disc: {
        // A filled circle, row by row.
        const float radius = box.w / 2.0f;
        for (int row = 0; row < box.h; ++row) {
            const float dy = row + 0.5f - box.h / 2.0f;
            const float half = radius * radius - dy * dy;
            if (half <= 0) continue;
            const int span = static_cast<int>(2 * SDL_sqrtf(half) + 0.5f);
            Fill(renderer, {box.x + (box.w - span) / 2, box.y + row, span, 1}, marker.color);
        }
        break;
    }
    case litehtml::list_style_type_square:
        Fill(renderer, box, marker.color);
        break;
    default:
        break;
    }
}

void PageContainer::get_image_size(const litehtml::tchar_t* source, const litehtml::tchar_t* baseUrl, litehtml::size& size) {
    size.width = size.height = 0;
    if (!source || !*source) return;
    const auto found = resources_.pictures.find(Resolve(source, baseUrl ? baseUrl : ""));
    if (found == resources_.pictures.end()) return;
    size.width = found->second->Width();
    size.height = found->second->Height();
}

void PageContainer::draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) {
    SDL_Renderer* renderer = RendererOf(target);
    ApplyClip(renderer);
    const SDL_Rect clip = RectOf(background.clip_box);
    Fill(renderer, clip, background.color);
    if (background.image.empty()) return;
    const auto found = resources_.pictures.find(Resolve(background.image, background.baseurl));
    if (found == resources_.pictures.end()) return;
    const int width = background.image_size.width > 0 ? background.image_size.width : found->second->Width();
    const int height = background.image_size.height > 0 ? background.image_size.height : found->second->Height();
    if (width <= 0 || height <= 0) return;
    const bool repeatX = background.repeat == litehtml::background_repeat_repeat ||
                         background.repeat == litehtml::background_repeat_repeat_x;
    const bool repeatY = background.repeat == litehtml::background_repeat_repeat ||
                         background.repeat == litehtml::background_repeat_repeat_y;
    // Tiles start left of and above the clip box, lined up with the picture's own position.
    const auto first = [](int origin, int start, int step) {
        return origin - ((origin - start) / step + ((origin - start) % step > 0 ? 1 : 0)) * step;
    };
    const int startX = repeatX ? first(background.position_x, clip.x, width) : background.position_x;
    const int startY = repeatY ? first(background.position_y, clip.y, height) : background.position_y;
    const int endX = repeatX ? clip.x + clip.w : startX + 1;
    const int endY = repeatY ? clip.y + clip.h : startY + 1;
    std::vector<SDL_Rect> tiles;
    for (int y = startY; y < endY; y += height)
        for (int x = startX; x < endX; x += width) tiles.push_back({x, y, width, height});
    SDL_Rect previous;
    SDL_RenderGetClipRect(renderer, &previous);
    SDL_Rect bounded = clip;
    if (!SDL_RectEmpty(&previous)) SDL_IntersectRect(&previous, &clip, &bounded);
    SDL_RenderSetClipRect(renderer, &bounded);
    Blit(renderer, found->second->Surface(), tiles);
    ApplyClip(renderer);
}

void PageContainer::draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders,
                                 const litehtml::position& place, bool) {
    SDL_Renderer* renderer = RendererOf(target);
    ApplyClip(renderer);
    const auto shown = [](const litehtml::border& border) {
        return border.width > 0 && border.style != litehtml::border_style_none && border.style != litehtml::border_style_hidden;
    };
    if (shown(borders.top)) Fill(renderer, {place.x, place.y, place.width, borders.top.width}, borders.top.color);
    if (shown(borders.bottom))
        Fill(renderer, {place.x, place.bottom() - borders.bottom.width, place.width, borders.bottom.width}, borders.bottom.color);
    if (shown(borders.left)) Fill(renderer, {place.x, place.y, borders.left.width, place.height}, borders.left.color);
    if (shown(borders.right))
        Fill(renderer, {place.right() - borders.right.width, place.y, borders.right.width, place.height}, borders.right.color);
}

void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& address, litehtml::tstring& baseUrl) {
    const std::string resolved = Resolve(address, baseUrl);
    baseUrl = resolved;
    if (const auto found = resources_.stylesheets.find(resolved); found != resources_.stylesheets.end()) text = found->second;
}

void PageContainer::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) {
    clips_.push_back(place);
}

void PageContainer::del_clip() {
    if (!clips_.empty()) clips_.pop_back();
}

void PageContainer::ApplyClip(SDL_Renderer* renderer) const {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect clip = RectOf(clips_.front());
    for (std::size_t i = 1; i < clips_.size(); ++i) {
        const SDL_Rect next = RectOf(clips_[i]);
        SDL_IntersectRect(&clip, &next, &clip);
    }
    if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer, &clip);
}

}  // namespace browserservice
