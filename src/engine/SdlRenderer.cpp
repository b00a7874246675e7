#include "engine/SdlRenderer.h"

#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SoftwareCanvas.h"
#include "engine/Text.h"
#include "engine/TextRasterCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

Uint8 ToByte(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color, float alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

PixelColor ToPixel(Color color, float alpha) {
    const SDL_Color sdl = ToSdl(color, alpha);
    return {sdl.r, sdl.g, sdl.b, sdl.a};
}

bool HasPixels(const std::shared_ptr<Texture>& source) {
    return source && source->width > 0 && source->height > 0 &&
           source->rgba.size() >= static_cast<std::size_t>(source->width) * static_cast<std::size_t>(source->height) * 4;
}

SDL_FPoint ToScreen(const Object& object, Vector2 local, int height) {
    const Vector3 world = object.TransformPoint({local.x, local.y, 0});
    return {world.x, static_cast<float>(height) - world.y};
}

/// The quad of a mesh that is one rectangle (as UiMesh::AddQuad makes it) left unturned on the screen:
/// its local x runs along the screen's x. Texel edges are picked from the texture coordinates as SDL
/// picks them for triangles.
std::optional<StretchedQuad> ScreenQuad(const UiMesh& mesh, const Object& object, int height, const Texture* texture) {
    static constexpr int QuadIndices[] = {0, 1, 2, 2, 3, 0};
    if (mesh.vertices.size() != 4 ||
        !std::equal(mesh.indices.begin(), mesh.indices.end(), std::begin(QuadIndices), std::end(QuadIndices)))
        return std::nullopt;
    const auto& v = mesh.vertices;  // bottom-left, top-left, top-right, bottom-right
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToScreen(object, v[i].position, height);
    if (p[0].x != p[1].x || p[2].x != p[3].x || p[1].y != p[2].y || p[0].y != p[3].y) return std::nullopt;
    StretchedQuad quad{p[1].x, p[1].y, p[2].x, p[0].y};
    if (texture) {
        const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        quad.s0 = static_cast<int>(v[1].uv.x * w);
        quad.s1 = static_cast<int>(v[2].uv.x * w);
        quad.t0 = static_cast<int>((1 - v[1].uv.y) * h);
        quad.t1 = static_cast<int>((1 - v[0].uv.y) * h);
    }
    return quad;
}

}  // namespace

struct SdlRenderer::Impl {
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Window* window = nullptr;
    /// Software drawing: the frame's pixels, the canvas over them, and SDL's software renderer on
    /// the same pixels for what is not an unturned quad. Accelerated drawing: the window's renderer.
    SDL_Surface* frame = nullptr;
    std::optional<SoftwareCanvas> canvas;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool ttfStarted = false;
    Color clear = Color::Black();
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::unique_ptr<TextRasterCache> texts;
    std::function<bool(const Runtime&)> drawsFrame;
    std::optional<SDL_Rect> clip;

    ~Impl() {
        texts.reset();
        DropTextures();
        ReleaseFrame();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttfStarted) TTF_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Result<void> StartText() {
        if (TTF_Init() != 0) return Fail(std::string("renderer: cannot start SDL_ttf: ") + TTF_GetError());
        ttfStarted = true;
        texts = std::make_unique<TextRasterCache>(DefaultFontPath);
        return {};
    }

    Result<void> MakeFrame(int width, int height) {
        frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!frame) return Fail(std::string("renderer: cannot create surface: ") + SDL_GetError());
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);  // copied to a window as it stands
        renderer = SDL_CreateSoftwareRenderer(frame);
        if (!renderer) return Fail(std::string("renderer: cannot create software renderer: ") + SDL_GetError());
        canvas.emplace(static_cast<std::uint8_t*>(frame->pixels), width, height, frame->pitch);
        return {};
    }

    void ReleaseFrame() {
        if (!frame) return;
        DropTextures();
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_FreeSurface(frame);
        frame = nullptr;
    }

    /// A software window's frame follows the window's size.
    void FitFrameToWindow() {
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (!target || (frame->w == target->w && frame->h == target->h)) return;
        ReleaseFrame();
        if (auto made = MakeFrame(target->w, target->h); !made) Log(LogLevel::Error, made.Error());
    }

    void Present() {
        if (!frame) {
            SDL_RenderPresent(renderer);
            return;
        }
        SDL_RenderFlush(renderer);
        if (!window) return;
        if (SDL_Surface* target = SDL_GetWindowSurface(window)) {
            SDL_BlitSurface(frame, nullptr, target, nullptr);
            SDL_UpdateWindowSurface(window);
        }
    }

    int Width() const {
        if (frame) return frame->w;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return width;
    }

    int Height() const {
        if (frame) return frame->h;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return height;
    }

    void DropTextures() {
        for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
        textures.clear();
    }

    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& source) {
        if (!HasPixels(source)) return nullptr;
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
        std::erase_if(textures, [](auto& item) {
            if (!item.second.source.expired()) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
    }

    void DrawMesh(const UiMesh& mesh, const std::shared_ptr<Texture>& texture, const Object& object, Color color,
                  float alpha, int height) {
        if (mesh.Empty()) return;
        const bool textured = HasPixels(texture);
        if (canvas) {
            if (const auto quad = ScreenQuad(mesh, object, height, textured ? texture.get() : nullptr)) {
                if (textured) canvas->DrawStretched(*texture, *quad, ToPixel(color, alpha));
                else canvas->Fill(quad->x0, quad->y0, quad->x1, quad->y1, ToPixel(color, alpha));
                return;
            }
        }
        const SDL_Color tint = ToSdl(color, alpha);
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(mesh.vertices.size());
        for (const UiVertex& v : mesh.vertices)
            vertices.push_back({ToScreen(object, v.position, height), tint, {v.uv.x, 1 - v.uv.y}});
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        SDL_RenderGeometry(renderer, textured ? TextureFor(texture) : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
        // The canvas draws at once; SDL's commands must land first.
        if (canvas) SDL_RenderFlush(renderer);
    }

    void DrawText(const Text& text, float alpha, int height) {
        const std::optional<TextRasterCache::Raster> raster = texts->RasterFor(text, height);
        if (!raster) return;
        const SDL_Color tint = ToSdl(raster->tint, alpha);
        if (canvas) {
            canvas->DrawAt(*raster->picture, raster->x, raster->y, {tint.r, tint.g, tint.b, tint.a});
            return;
        }
        SDL_Texture* texture = TextureFor(raster->picture);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_Rect target{raster->x, raster->y, raster->picture->width, raster->picture->height};
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    }

    void Draw(const Graphic& graphic, int height) {
        const Object& object = graphic.GetObject();
        const float alpha = CanvasGroup::EffectiveAlpha(object);
        if (alpha <= 0) return;
        if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
            return;
        clip.reset();
        if (const std::optional<engine::Rect> area = Mask::ClipRect(object)) {
            if (area->width <= 0 || area->height <= 0) return;
            clip = SDL_Rect{static_cast<int>(std::floor(area->x)), height - static_cast<int>(std::ceil(area->YMax())),
                            static_cast<int>(std::ceil(area->width)), static_cast<int>(std::ceil(area->height))};
        }
        if (canvas)
            canvas->SetClip(clip ? std::optional<PixelBox>(PixelBox{clip->x, clip->y, clip->w, clip->h}) : std::nullopt);
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            const auto& sprite = image->GetSprite();
            DrawMesh(image->BuildMesh(), sprite ? sprite->texture : nullptr, object, image->DrawColor(), alpha, height);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            DrawMesh(raw->BuildMesh(), raw->GetTexture(), object, raw->DrawColor(), alpha, height);
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            DrawText(*text, alpha, height);
        }
    }

    void Clear() {
        const SDL_Color color = ToSdl(clear, 1);
        if (canvas) {
            canvas->Clear({color.r, color.g, color.b, color.a});
            return;
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer);
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::Headless(int width, int height) {
    if (width < 1 || height < 1) return Fail("renderer: surface size must be positive");
    auto impl = std::make_unique<Impl>();
    if (auto made = impl->MakeFrame(width, height); !made) return Fail(made.Error());
    if (auto started = impl->StartText(); !started) return Fail(started.Error());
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
    if (!impl->renderer) {
        // No GPU: the frame is drawn in memory and copied to the window, with no wait for the display
        // (the frame clock paces the loop).
        SDL_Surface* target = SDL_GetWindowSurface(impl->window);
        if (!target) return Fail(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
        if (auto made = impl->MakeFrame(target->w, target->h); !made) return Fail(made.Error());
    }
    if (auto started = impl->StartText(); !started) return Fail(started.Error());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::DrawOnlyWhen(std::function<bool(const Runtime&)> drawsFrame) { impl_->drawsFrame = std::move(drawsFrame); }

void SdlRenderer::Render(Runtime& runtime) {
    Impl& impl = *impl_;
    if (impl.drawsFrame && !impl.drawsFrame(runtime)) return;
    if (impl.window && impl.frame) impl.FitFrameToWindow();
    if (!impl.renderer) return;
    const int height = impl.Height();
    impl.Clear();
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
    for (const Graphic* graphic : DrawOrder::Graphics(runtime)) impl.Draw(*graphic, height);
    SDL_RenderSetClipRect(impl.renderer, nullptr);
    impl.texts->EndFrame();
    impl.PurgeTextures();
    impl.Present();
}

int SdlRenderer::Width() const { return impl_->Width(); }

int SdlRenderer::Height() const { return impl_->Height(); }

void SdlRenderer::SetClearColor(Color color) { impl_->clear = color; }

Texture SdlRenderer::Capture() const {
    Texture capture;
    capture.width = Width();
    capture.height = Height();
    capture.rgba.resize(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height) * 4);
    if (impl_->frame) {
        for (int y = 0; y < capture.height; ++y)
            std::memcpy(capture.rgba.data() + static_cast<std::size_t>(y) * capture.width * 4,
                        static_cast<const Uint8*>(impl_->frame->pixels) + static_cast<std::size_t>(y) * impl_->frame->pitch,
                        static_cast<std::size_t>(capture.width) * 4);
    } else {
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture.rgba.data(), capture.width * 4);
    }
    return capture;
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
