#include "engine/SdlRenderer.h"

#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/Object.h"
#include "engine/PictureBlit.h"
#include "engine/PostRenderSteps.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Caches are dropped whole when they grow past these, which only many sizes or scripts cause.
constexpr std::size_t MaxFonts = 64;
constexpr std::size_t MaxGlyphs = 8192;
constexpr int MaxPixelSize = 512;

Uint8 ToByte(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color, float alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

bool IsBlank(char32_t c) { return c <= 0x20 || c == 0x3000; }

}  // namespace

struct SdlRenderer::Impl {
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };
    struct FontEntry {
        std::shared_ptr<Font> keep;  // the bytes a memory font reads from
        TTF_Font* font = nullptr;
    };
    struct GlyphEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool ttfStarted = false;
    Color clear = Color::Black();
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::map<std::tuple<const Font*, int, bool>, FontEntry> fonts;
    std::map<std::pair<TTF_Font*, char32_t>, GlyphEntry> glyphs;
    std::vector<const Font*> failedFonts;
    // The post steps' picture of the frame and their output, and the output on its way to a window.
    RenderTexture postPicture{1, 1};
    RenderTexture postOutput{1, 1};
    SDL_Texture* postFrame = nullptr;

    ~Impl() {
        ClearTextCaches();
        if (postFrame) SDL_DestroyTexture(postFrame);
        for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (ttfStarted) TTF_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int Height() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return height;
    }

    void ClearTextCaches() {
        for (auto& [key, glyph] : glyphs) SDL_DestroyTexture(glyph.texture);
        glyphs.clear();
        for (auto& [key, entry] : fonts) TTF_CloseFont(entry.font);
        fonts.clear();
    }

    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& source) {
        if (!source || source->width <= 0 || source->height <= 0 ||
            source->rgba.size() < static_cast<std::size_t>(source->width) * static_cast<std::size_t>(source->height) * 4)
            return nullptr;
        auto found = textures.find(source.get());
        if (found != textures.end()) {
            if (found->second.source.lock() == source) return found->second.texture;
            SDL_DestroyTexture(found->second.texture);
            textures.erase(found);
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source->width, source->height);
        if (!texture) {
            Log(LogLevel::Error, std::string("renderer: cannot create texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, source->rgba.data(), source->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures[source.get()] = {source, texture};
        return texture;
    }

    void PurgeTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    TTF_Font* FontFor(const std::shared_ptr<Font>& asset, int pixelSize, bool bold) {
        const auto key = std::make_tuple(asset.get(), pixelSize, bold);
        if (auto found = fonts.find(key); found != fonts.end()) return found->second.font;
        if (std::find(failedFonts.begin(), failedFonts.end(), asset.get()) != failedFonts.end()) return nullptr;
        if (fonts.size() >= MaxFonts) ClearTextCaches();
        TTF_Font* font = nullptr;
        if (asset && !asset->data.empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(asset->data.data(), static_cast<int>(asset->data.size())), 1, pixelSize);
        else
            font = TTF_OpenFont(DefaultFontPath, pixelSize);
        if (!font) {
            Log(LogLevel::Error, std::string("renderer: cannot open font ") + (asset ? asset->Name() : DefaultFontPath) +
                                     ": " + TTF_GetError());
            failedFonts.push_back(asset.get());
            return nullptr;
        }
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        fonts[key] = {asset, font};
        return font;
    }

    const GlyphEntry* GlyphFor(TTF_Font* font, char32_t codepoint) {
        const auto key = std::make_pair(font, codepoint);
        if (auto found = glyphs.find(key); found != glyphs.end()) return found->second.texture ? &found->second : nullptr;
        if (glyphs.size() >= MaxGlyphs) {
            for (auto& [k, glyph] : glyphs) SDL_DestroyTexture(glyph.texture);
            glyphs.clear();
        }
        GlyphEntry entry;
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer, rendered);
            entry.width = rendered->w;
            entry.height = rendered->h;
            SDL_FreeSurface(rendered);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        auto& stored = glyphs[key] = entry;
        return stored.texture ? &stored : nullptr;
    }

    SDL_FPoint ToScreen(const Object& object, Vector2 local, int height) const {
        const Vector3 world = object.TransformPoint({local.x, local.y, 0});
        return {world.x, static_cast<float>(height) - world.y};
    }

    void DrawMesh(const UiMesh& mesh, SDL_Texture* texture, const Object& object, Color color, float alpha, int height) {
        if (mesh.Empty()) return;
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(mesh.vertices.size());
        for (const UiVertex& v : mesh.vertices) {
            const Color tint{color.r * v.color.r, color.g * v.color.g, color.b * v.color.b, color.a * v.color.a};
            vertices.push_back({ToScreen(object, v.position, height), ToSdl(tint, alpha), {v.uv.x, 1 - v.uv.y}});
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
    }

    void DrawText(const Text& text, float alpha, int height) {
        const RectTransform* rect = text.Rect();
        if (!rect) return;
        const Object& object = text.GetObject();
        const float scale = std::abs(object.LossyScale().y);
        if (scale <= 0) return;
        const TextLayout layout = text.Layout();
        const engine::Rect area = rect->LocalRect();
        for (const TextLine& line : layout.Lines()) {
            for (const PlacedGlyph& glyph : line.glyphs) {
                if (IsBlank(glyph.codepoint)) continue;
                const TextStyle& style = layout.Runs()[glyph.run].style;
                const int pixels = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, MaxPixelSize);
                TTF_Font* font = FontFor(text.GetFont(), pixels, style.bold);
                if (!font) return;
                const GlyphEntry* entry = GlyphFor(font, glyph.codepoint);
                if (!entry) continue;
                const Vector2 baseline{area.x + line.x + glyph.x, area.YMax() - line.top - line.baseline};
                const SDL_FPoint at = ToScreen(object, baseline, height);
                const SDL_FRect target{at.x, at.y - static_cast<float>(TTF_FontAscent(font)), static_cast<float>(entry->width),
                                       static_cast<float>(entry->height)};
                const SDL_Color color = ToSdl(style.color, alpha);
                SDL_SetTextureColorMod(entry->texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(entry->texture, color.a);
                SDL_RenderCopyF(renderer, entry->texture, nullptr, &target);
            }
        }
    }

    int Width() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return width;
    }

    void ReadFrame(Texture& capture) const {
        capture.width = Width();
        capture.height = Height();
        capture.rgba.resize(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height) * 4);
        if (surface) {
            SDL_LockSurface(surface);
            for (int y = 0; y < capture.height; ++y)
                std::memcpy(capture.rgba.data() + static_cast<std::size_t>(y) * capture.width * 4,
                            static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                            static_cast<std::size_t>(capture.width) * 4);
            SDL_UnlockSurface(surface);
        } else {
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture.rgba.data(), capture.width * 4);
        }
    }

    /// Replaces what was drawn with the picture (of the frame's size).
    void WriteFrame(const Texture& picture) {
        if (surface) {
            SDL_LockSurface(surface);
            for (int y = 0; y < picture.height; ++y)
                std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                            picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4,
                            static_cast<std::size_t>(picture.width) * 4);
            SDL_UnlockSurface(surface);
            return;
        }
        int width = 0, height = 0;
        if (postFrame) SDL_QueryTexture(postFrame, nullptr, nullptr, &width, &height);
        if (!postFrame || width != picture.width || height != picture.height) {
            if (postFrame) SDL_DestroyTexture(postFrame);
            postFrame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
            if (!postFrame) {
                Log(LogLevel::Error, std::string("renderer: cannot create the post-effect frame: ") + SDL_GetError());
                return;
            }
            SDL_SetTextureBlendMode(postFrame, SDL_BLENDMODE_NONE);
        }
        SDL_UpdateTexture(postFrame, nullptr, picture.rgba.data(), picture.width * 4);
        SDL_RenderCopy(renderer, postFrame, nullptr, nullptr);
    }

    /// The post steps over the frame just drawn: it is read back, run through them and written back.
    void RunPostSteps(Runtime& runtime, Renderer& blitter) {
        PostRenderSteps& steps = runtime.Service<PostRenderSteps>();
        if (steps.Empty()) return;
        SDL_RenderFlush(renderer);
        const int width = Width(), height = Height();
        postPicture.Resize(width, height);
        postOutput.Resize(width, height);
        ReadFrame(postPicture.Pixels());
        if (steps.Run(postPicture, postOutput, blitter)) WriteFrame(postOutput.Pixels());
    }

    void Draw(const Graphic& graphic, int height) {
        const Object& object = graphic.GetObject();
        const float alpha = CanvasGroup::EffectiveAlpha(object);
        if (alpha <= 0) return;
        if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
            return;
        const std::optional<engine::Rect> clip = Mask::ClipRect(object);
        if (clip) {
            if (clip->width <= 0 || clip->height <= 0) return;
            const SDL_Rect box{static_cast<int>(std::floor(clip->x)), height - static_cast<int>(std::ceil(clip->YMax())),
                               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
            SDL_RenderSetClipRect(renderer, &box);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            const auto& sprite = image->GetSprite();
            DrawMesh(image->BuildMesh(), sprite ? TextureFor(sprite->texture) : nullptr, object, image->DrawColor(), alpha, height);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            DrawMesh(raw->BuildMesh(), TextureFor(raw->GetTexture()), object, raw->DrawColor(), alpha, height);
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            DrawText(*text, alpha, height);
        }
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::Headless(int width, int height) {
    if (width < 1 || height < 1) return Fail("renderer: surface size must be positive");
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!impl->surface) return Fail(std::string("renderer: cannot create surface: ") + SDL_GetError());
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) return Fail(std::string("renderer: cannot create software renderer: ") + SDL_GetError());
    if (TTF_Init() != 0) return Fail(std::string("renderer: cannot start SDL_ttf: ") + TTF_GetError());
    impl->ttfStarted = true;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::Windowed(const std::string& title, int width, int height) {
    if (width < 1 || height < 1) return Fail("renderer: window size must be positive");
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(std::string("renderer: no video: ") + SDL_GetError());
    impl->videoStarted = true;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!impl->window) return Fail(std::string("renderer: cannot open window: ") + SDL_GetError());
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) return Fail(std::string("renderer: cannot create renderer: ") + SDL_GetError());
    if (TTF_Init() != 0) return Fail(std::string("renderer: cannot start SDL_ttf: ") + TTF_GetError());
    impl->ttfStarted = true;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Render(Runtime& runtime) {
    Impl& impl = *impl_;
    const int height = impl.Height();
    SDL_RenderSetClipRect(impl.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdl(impl.clear, 1);
    SDL_SetRenderDrawColor(impl.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(impl.renderer);
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
    for (const Graphic* graphic : DrawOrder::Graphics(runtime)) impl.Draw(*graphic, height);
    SDL_RenderSetClipRect(impl.renderer, nullptr);
    impl.RunPostSteps(runtime, *this);
    impl.PurgeTextures();
    if (impl.window) SDL_RenderPresent(impl.renderer);
    else SDL_RenderFlush(impl.renderer);
}

int SdlRenderer::Width() const { return impl_->Width(); }

int SdlRenderer::Height() const { return impl_->Height(); }

void SdlRenderer::SetClearColor(Color color) { impl_->clear = color; }

Texture SdlRenderer::Capture() const {
    Texture capture;
    impl_->ReadFrame(capture);
    return capture;
}

void SdlRenderer::Blit(const RenderTexture& source, RenderTexture& target, const Material* material, int pass) {
    PictureBlit::Pass(source.Pixels(), target.Pixels(), material, pass);
}

Result<void> SdlRenderer::SavePng(const std::string& path) const {
    Texture capture = Capture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(capture.rgba.data(), capture.width, capture.height, 32,
                                                              capture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(std::string("screenshot: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Fail("screenshot: cannot write " + path + ": " + IMG_GetError());
    return {};
}

}  // namespace engine
