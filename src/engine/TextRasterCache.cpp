#include "engine/TextRasterCache.h"

#include "engine/ByteDivision.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Font and glyph caches are dropped whole when they grow past these, which only many fonts, sizes or
// scripts cause; a picture larger than the side is cut there, as no frame shows more.
constexpr std::size_t MaxFonts = 64;
constexpr std::size_t MaxGlyphs = 8192;
constexpr int MaxPixelSize = 512;
constexpr int MaxPictureSide = 4096;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

template <typename T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A glyph's coverage, rows from the top.
struct Glyph {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

/// Whether a frame position fits pixel arithmetic (labels far outside any frame, or not numbers, do not).
bool Placeable(Vector2 at) {
    constexpr float Limit = 1 << 28;
    return at.x > -Limit && at.x < Limit && at.y > -Limit && at.y < Limit;
}

/// Where the label's local points land on the frame (y down).
Vector2 ToFrame(const Object& object, Vector2 local, int frameHeight, const CanvasScreenMap& map) {
    const Vector3 world = object.TransformPoint({local.x, local.y, 0});
    const Vector2 screen = map.ToScreen({world.x, world.y});
    return {screen.x, static_cast<float>(frameHeight) - screen.y};
}

/// A glyph placed in the picture being made, in the colour of its run.
struct PlacedCoverage {
    const Glyph* glyph;
    int x, y;
    Color color;
};

/// Glyphs laid over each other ("over"); in white when single is set, else in their colours.
std::shared_ptr<Texture> Compose(const std::vector<PlacedCoverage>& placed, int width, int height, bool single) {
    auto picture = std::make_shared<Texture>();
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    if (single)
        for (std::size_t i = 0; i < picture->rgba.size(); i += 4) std::memset(&picture->rgba[i], 255, 3);
    for (const PlacedCoverage& item : placed) {
        const std::uint8_t r = ToByte(item.color.r), g = ToByte(item.color.g), b = ToByte(item.color.b);
        const unsigned runAlpha = single ? 255 : ToByte(item.color.a);
        for (int gy = 0; gy < item.glyph->height; ++gy) {
            const int y = item.y + gy;
            if (y < 0 || y >= height) continue;
            for (int gx = 0; gx < item.glyph->width; ++gx) {
                const int x = item.x + gx;
                const std::uint8_t glyphAlpha = item.glyph->alpha[static_cast<std::size_t>(gy) * item.glyph->width + gx];
                const unsigned coverage = Div255(glyphAlpha * runAlpha);
                if (x < 0 || x >= width || coverage == 0) continue;
                std::uint8_t* pixel = &picture->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                const unsigned below = Div255(pixel[3] * (255 - coverage)), total = coverage + below;
                if (!single) {
                    const std::uint8_t colour[3] = {r, g, b};
                    for (int c = 0; c < 3; ++c)
                        pixel[c] = static_cast<std::uint8_t>((colour[c] * coverage + pixel[c] * below) / total);
                }
                pixel[3] = static_cast<std::uint8_t>(total);
            }
        }
    }
    return picture;
}

/// The surface's alpha into the glyph, read straight from a 32-bit surface with alpha (what blended
/// rendering gives) and from a converted copy otherwise.
void ReadCoverage(SDL_Surface& rendered, Glyph& glyph) {
    SDL_Surface* pixels = &rendered;
    if (rendered.format->BytesPerPixel != 4 || rendered.format->Amask == 0) {
        pixels = SDL_ConvertSurfaceFormat(&rendered, SDL_PIXELFORMAT_RGBA32, 0);
        if (!pixels) return;
    }
    const std::uint32_t mask = pixels->format->Amask;
    const std::uint8_t shift = pixels->format->Ashift;
    glyph.width = pixels->w;
    glyph.height = pixels->h;
    glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        for (int x = 0; x < glyph.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            glyph.alpha[static_cast<std::size_t>(y) * glyph.width + x] = static_cast<std::uint8_t>((pixel & mask) >> shift);
        }
    }
    if (pixels != &rendered) SDL_FreeSurface(pixels);
}

}  // namespace

struct TextRasterCache::Impl {
    /// One opened face per font and style, set to each pixel size in turn: opening a face parses the whole
    /// font file, which for a large font costs far more than changing its size.
    struct FontEntry {
        std::shared_ptr<Font> keep;  // the bytes a memory font reads from
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    /// A face at the size its glyphs were drawn in.
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    struct Entry {
        std::shared_ptr<Font> keep;  // so that the font's address in the key names no other font
        std::shared_ptr<Texture> picture;
        int dx = 0, dy = 0;  // from the whole pixel at or above-left of the label's origin
        Color tint;
        std::uint64_t lastFrame = 0;
    };

    const char* defaultFontPath;
    /// The default font file, read once: every size opens from memory, so that glyph loads read no file.
    std::string defaultFontBytes;
    std::map<std::pair<const Font*, bool>, FontEntry> fonts;
    std::map<std::tuple<TTF_Font*, int, char32_t>, Glyph> glyphs;
    std::map<std::pair<TTF_Font*, int>, int> ascents;
    std::vector<const Font*> failedFonts;
    std::unordered_map<std::string, Entry> pictures;
    std::uint64_t frame = 1;

    ~Impl() { ClearFonts(); }

    void ClearFonts() {
        glyphs.clear();
        ascents.clear();
        for (auto& [key, entry] : fonts) TTF_CloseFont(entry.font);
        fonts.clear();
    }

    /// The opened face of the font and style, at whatever size it was last set to; null when it cannot
    /// be opened.
    FontEntry* FaceFor(const std::shared_ptr<Font>& asset, int pixelSize, bool bold) {
        if (std::find(failedFonts.begin(), failedFonts.end(), asset.get()) != failedFonts.end()) return nullptr;
        const auto key = std::make_pair(asset.get(), bold);
        if (auto found = fonts.find(key); found != fonts.end()) return &found->second;
        if (fonts.size() >= MaxFonts) ClearFonts();
        TTF_Font* font = nullptr;
        if (asset && !asset->data.empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(asset->data.data(), static_cast<int>(asset->data.size())), 1, pixelSize);
        else if (!defaultFontBytes.empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(defaultFontBytes.data(), static_cast<int>(defaultFontBytes.size())), 1,
                                  pixelSize);
        else
            font = TTF_OpenFont(defaultFontPath, pixelSize);
        if (!font) {
            Failed(asset);
            return nullptr;
        }
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        return &(fonts[key] = {asset, font, pixelSize});
    }

    /// The face set to the size; a null font when it cannot be opened or sized. Setting a size drops the
    /// face's own glyph cache, so callers size the face only for what the caches below lack.
    SizedFont Sized(const std::shared_ptr<Font>& asset, FontEntry& entry, int pixelSize) {
        if (entry.pixelSize != pixelSize && TTF_SetFontSize(entry.font, pixelSize) != 0) {
            Failed(asset);
            return {};
        }
        entry.pixelSize = pixelSize;
        return {entry.font, pixelSize};
    }

    /// The face's ascent at the size, kept per size.
    std::optional<int> AscentFor(const std::shared_ptr<Font>& asset, FontEntry& entry, int pixelSize) {
        const auto key = std::make_pair(entry.font, pixelSize);
        if (auto found = ascents.find(key); found != ascents.end()) return found->second;
        const SizedFont sized = Sized(asset, entry, pixelSize);
        if (!sized.font) return std::nullopt;
        return ascents[key] = TTF_FontAscent(sized.font);
    }

    /// Logs the font once and keeps it from being tried again.
    void Failed(const std::shared_ptr<Font>& asset) {
        Log(LogLevel::Error, std::string("renderer: cannot open font ") + (asset ? asset->Name() : defaultFontPath) +
                                 ": " + TTF_GetError());
        failedFonts.push_back(asset.get());
    }

    /// nullptr when the font has no picture for the character; nullopt when the face cannot be sized.
    std::optional<const Glyph*> GlyphFor(const std::shared_ptr<Font>& asset, FontEntry& entry, int pixelSize,
                                         char32_t codepoint) {
        const auto key = std::make_tuple(entry.font, pixelSize, codepoint);
        if (auto found = glyphs.find(key); found != glyphs.end()) return found->second.alpha.empty() ? nullptr : &found->second;
        const SizedFont sized = Sized(asset, entry, pixelSize);
        if (!sized.font) return std::nullopt;
        if (glyphs.size() >= MaxGlyphs) glyphs.clear();
        Glyph glyph;
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(sized.font, codepoint, SDL_Color{255, 255, 255, 255})) {
            ReadCoverage(*rendered, glyph);
            SDL_FreeSurface(rendered);
        }
        const Glyph& stored = glyphs[key] = std::move(glyph);
        return stored.alpha.empty() ? nullptr : &stored;
    }

    /// Lays the label out and draws its glyphs where a glyph-by-glyph drawing would put them.
    std::optional<Entry> Make(const Text& text, const Vector2& anchor, int frameHeight, const CanvasScreenMap& map,
                              bool single) {
        const Object& object = text.GetObject();
        const float scale = std::abs(object.LossyScale().y) * map.scale;
        const TextLayout layout = text.Layout();
        const engine::Rect area = text.Rect()->LocalRect();
        std::vector<PlacedCoverage> placed;
        int left = 0, top = 0, right = 0, bottom = 0;
        for (const TextLine& line : layout.Lines()) {
            for (const PlacedGlyph& placedGlyph : line.glyphs) {
                if (TextLayout::IsBlank(placedGlyph.codepoint)) continue;
                const TextStyle& style = layout.Runs()[placedGlyph.run].style;
                const int pixels = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, MaxPixelSize);
                FontEntry* face = FaceFor(text.GetFont(), pixels, style.bold);
                if (!face) return std::nullopt;
                const std::optional<const Glyph*> found = GlyphFor(text.GetFont(), *face, pixels, placedGlyph.codepoint);
                if (!found) return std::nullopt;
                const Glyph* glyph = *found;
                if (!glyph) continue;
                const Vector2 baseline{area.x + line.x + placedGlyph.x, area.YMax() - line.top - line.baseline};
                const Vector2 at = ToFrame(object, baseline, frameHeight, map);
                if (!Placeable(at)) continue;
                const int x = static_cast<int>(std::floor(at.x)) - static_cast<int>(anchor.x);
                const std::optional<int> ascent = AscentFor(text.GetFont(), *face, pixels);
                if (!ascent) return std::nullopt;
                const int y = static_cast<int>(std::floor(at.y - static_cast<float>(*ascent))) - static_cast<int>(anchor.y);
                if (placed.empty()) left = x, top = y, right = x, bottom = y;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + glyph->width), bottom = std::max(bottom, y + glyph->height);
                placed.push_back({glyph, x, y, style.color});
            }
        }
        if (placed.empty()) return std::nullopt;
        const int width = std::min(right - left, MaxPictureSide), height = std::min(bottom - top, MaxPictureSide);
        for (PlacedCoverage& item : placed) item.x -= left, item.y -= top;
        Entry entry;
        entry.keep = text.GetFont();
        entry.picture = Compose(placed, width, height, single);
        entry.dx = left;
        entry.dy = top;
        return entry;
    }
};

TextRasterCache::TextRasterCache(const char* defaultFontPath) : impl_(std::make_unique<Impl>()) {
    impl_->defaultFontPath = defaultFontPath;
    // A file that cannot be read is opened by path, which reports why.
    if (auto bytes = ReadFileBytes(defaultFontPath)) impl_->defaultFontBytes = std::move(*bytes);
}

TextRasterCache::~TextRasterCache() = default;

std::optional<TextRasterCache::Raster> TextRasterCache::RasterFor(const Text& text, int frameHeight,
                                                                  const CanvasScreenMap& map) {
    const RectTransform* rect = text.Rect();
    if (!rect) return std::nullopt;
    const Object& object = text.GetObject();
    if (std::abs(object.LossyScale().y) <= 0) return std::nullopt;

    // A label in one colour is drawn in white and tinted, so that fading or recolouring it keeps the picture.
    std::vector<TextRun> runs = text.Runs();
    const bool single =
        std::all_of(runs.begin(), runs.end(), [&](const TextRun& run) { return run.style.color == runs[0].style.color; });
    const Color tint = single && !runs.empty() ? runs[0].style.color : Color::White();

    // The picture depends on the glyphs' places relative to the label's origin: the layout, the
    // transform's scale and rotation, and the origin's position within its pixel.
    const Vector2 origin = ToFrame(object, {0, 0}, frameHeight, map);
    const Vector2 unitX = ToFrame(object, {1, 0}, frameHeight, map), unitY = ToFrame(object, {0, 1}, frameHeight, map);
    if (!Placeable(origin) || !Placeable(unitX) || !Placeable(unitY)) return std::nullopt;
    const Vector2 anchor{std::floor(origin.x), std::floor(origin.y)};
    std::string key;
    Append(key, text.GetFont().get());
    for (const float value : {unitX.x - origin.x, unitX.y - origin.y, unitY.x - origin.x, unitY.y - origin.y,
                              origin.x - anchor.x, origin.y - anchor.y})
        Append(key, value);
    const engine::Rect area = rect->LocalRect();
    for (const float value : {area.x, area.y, area.width, area.height, text.LineSpacing()}) Append(key, value);
    Append(key, text.Alignment());
    Append(key, text.HorizontalOverflow());
    for (const TextRun& run : runs) {
        Append(key, run.style.size);
        Append(key, run.style.bold);
        if (!single) Append(key, run.style.color);
        Append(key, run.text.size());
        key += run.text;
    }

    auto found = impl_->pictures.find(key);
    if (found == impl_->pictures.end()) {
        std::optional<Impl::Entry> made = impl_->Make(text, anchor, frameHeight, map, single);
        if (!made) return std::nullopt;
        found = impl_->pictures.emplace(std::move(key), std::move(*made)).first;
    }
    Impl::Entry& entry = found->second;
    entry.lastFrame = impl_->frame;
    return Raster{entry.picture, static_cast<int>(anchor.x) + entry.dx, static_cast<int>(anchor.y) + entry.dy, tint};
}

void TextRasterCache::EndFrame() {
    std::erase_if(impl_->pictures, [&](const auto& item) { return item.second.lastFrame != impl_->frame; });
    ++impl_->frame;
}

std::size_t TextRasterCache::Size() const { return impl_->pictures.size(); }

}  // namespace engine
