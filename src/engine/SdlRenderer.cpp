#include "engine/SdlRenderer.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasMesh.h"
#include "engine/DrawOrder.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/MaterialTint.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/PictureBlit.h"
#include "engine/PostRenderSteps.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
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

Color Multiplied(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

PixelColor ToPixel(Color color, float alpha) {
    const SDL_Color sdl = ToSdl(color, alpha);
    return {sdl.r, sdl.g, sdl.b, sdl.a};
}

/// A material's additive colour in bytes (alpha unused).
PixelColor AddOf(const MaterialTint& tint) { return tint.Adds() ? ToPixel(tint.add, 0) : NoAdd; }

bool HasPixels(const std::shared_ptr<Texture>& source) {
    return source && source->width > 0 && source->height > 0 &&
           source->rgba.size() >= static_cast<std::size_t>(source->width) * static_cast<std::size_t>(source->height) * 4;
}

SDL_FPoint ToScreen(const Object& object, Vector2 local, int height, const CanvasScreenMap& map) {
    const Vector3 world = object.TransformPoint({local.x, local.y, 0});
    const Vector2 screen = map.ToScreen({world.x, world.y});
    return {screen.x, static_cast<float>(height) - screen.y};
}

/// One rectangle of a mesh drawn as an unturned quad, and the colour all its corners share.
struct ScreenRect {
    StretchedQuad quad;
    Color color;
};

/// The quad of four corners when it is left unturned on the screen, its local x running along the
/// screen's x, and its corners share one colour. The corners go round from the bottom-left either way:
/// up first (bottom-left, top-left, top-right, bottom-right, as UiMesh::AddQuad makes them) or along
/// first (bottom-left, bottom-right, top-right, top-left, as strip meshes make them); the two triangles
/// share the diagonal from the bottom-left to the top-right in both. Texel edges are picked from the
/// texture coordinates as SDL picks them for triangles; a quad going along first must keep u along x
/// and v along y, as an unturned picture does.
std::optional<ScreenRect> ScreenQuad(const UiVertex* v, const Object& object, int height, const CanvasScreenMap& map,
                                     const Texture* texture) {
    if (v[1].color != v[0].color || v[2].color != v[0].color || v[3].color != v[0].color) return std::nullopt;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToScreen(object, v[i].position, height, map);
    // The corners' indices: bottom-left, top-left, top-right, bottom-right.
    int bl = 0, tl = 1, tr = 2, br = 3;
    if (p[0].x != p[1].x && p[0].y == p[1].y) {
        tl = 3, br = 1;
        if (v[bl].uv.x != v[tl].uv.x || v[br].uv.x != v[tr].uv.x || v[bl].uv.y != v[br].uv.y || v[tl].uv.y != v[tr].uv.y)
            return std::nullopt;
    }
    if (p[bl].x != p[tl].x || p[tr].x != p[br].x || p[tl].y != p[tr].y || p[bl].y != p[br].y) return std::nullopt;
    ScreenRect rect{{p[tl].x, p[tl].y, p[tr].x, p[bl].y}, v[0].color};
    if (texture) {
        const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        rect.quad.s0 = static_cast<int>(v[tl].uv.x * w);
        rect.quad.s1 = static_cast<int>(v[tr].uv.x * w);
        rect.quad.t0 = static_cast<int>((1 - v[tl].uv.y) * h);
        rect.quad.t1 = static_cast<int>((1 - v[bl].uv.y) * h);
    }
    return rect;
}

/// Fills rects with the mesh's quads when the mesh is nothing but rectangles as UiMesh::AddQuad makes
/// them (a tiled image is many), each one a ScreenQuad; false when any part of it is not.
bool ScreenQuads(const UiMesh& mesh, const Object& object, int height, const CanvasScreenMap& map, const Texture* texture,
                 std::vector<ScreenRect>& rects) {
    static constexpr int QuadIndices[] = {0, 1, 2, 2, 3, 0};
    rects.clear();
    const std::size_t count = mesh.vertices.size() / 4;
    if (mesh.vertices.size() != count * 4 || mesh.indices.size() != count * 6) return false;
    for (std::size_t q = 0; q < count; ++q) {
        const int first = static_cast<int>(q * 4);
        for (int i = 0; i < 6; ++i)
            if (mesh.indices[q * 6 + i] != first + QuadIndices[i]) return false;
        const std::optional<ScreenRect> rect = ScreenQuad(&mesh.vertices[q * 4], object, height, map, texture);
        if (!rect) return false;
        rects.push_back(*rect);
    }
    return true;
}

}  // namespace

struct SdlRenderer::Impl {
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        /// The texture's alpha in white, added over what a lit graphic covers; made when first needed.
        SDL_Texture* silhouette = nullptr;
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
    /// Software drawing: where the stretched textures' texels are clear and opaque, found once.
    struct RunsEntry {
        std::weak_ptr<Texture> source;
        std::unique_ptr<const TexelRuns> runs;
    };
    std::unordered_map<const Texture*, RunsEntry> texelRuns;
    std::unique_ptr<TextRasterCache> texts;
    std::function<bool(const Runtime&)> drawsFrame;
    std::optional<SDL_Rect> clip;
    std::vector<ScreenRect> rects;  // kept between meshes for its storage
    /// The textures of the quads the canvas holds, kept alive until it draws them, and those of the
    /// frame before, kept through the next frame's drawing: the canvas tells the textures of the two
    /// frames apart by their addresses.
    std::vector<std::shared_ptr<Texture>> held;
    std::vector<std::shared_ptr<Texture>> heldBefore;
    // The post steps' picture of the frame and their output, and (accelerated) the output on its way
    // to the window.
    RenderTexture postPicture{1, 1};
    RenderTexture postOutput{1, 1};
    SDL_Texture* postFrame = nullptr;

    ~Impl() {
        texts.reset();
        if (postFrame) SDL_DestroyTexture(postFrame);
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
        canvas->SetHolding(true);
        return {};
    }

    void ReleaseFrame() {
        if (!frame) return;
        DropTextures();
        canvas.reset();
        held.clear();
        heldBefore.clear();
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

    /// What the canvas holds lands in the frame, before anything else draws into it or reads it.
    void FlushCanvas() {
        if (canvas) canvas->Flush();
    }

    /// Called before a frame is drawn.
    void KeepTheTexturesOfTheFrameBefore() {
        heldBefore.swap(held);
        held.clear();
    }

    static void Release(const TextureEntry& entry) {
        SDL_DestroyTexture(entry.texture);
        if (entry.silhouette) SDL_DestroyTexture(entry.silhouette);
    }

    void DropTextures() {
        for (auto& [key, entry] : textures) Release(entry);
        textures.clear();
    }

    SDL_Texture* MakeTexture(const std::uint8_t* rgba, int width, int height, SDL_BlendMode blending) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) {
            Log(LogLevel::Error, std::string("renderer: cannot create texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
        SDL_SetTextureBlendMode(texture, blending);
        return texture;
    }

    /// The source's entry, made when missing or made for an earlier texture at the same address.
    TextureEntry* EntryFor(const std::shared_ptr<Texture>& source) {
        if (!HasPixels(source)) return nullptr;
        auto found = textures.find(source.get());
        if (found != textures.end()) {
            if (found->second.source.lock() == source) return &found->second;
            Release(found->second);
            textures.erase(found);
        }
        SDL_Texture* texture = MakeTexture(source->rgba.data(), source->width, source->height, SDL_BLENDMODE_BLEND);
        if (!texture) return nullptr;
        return &(textures[source.get()] = {source, texture});
    }

    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& source) {
        TextureEntry* entry = EntryFor(source);
        return entry ? entry->texture : nullptr;
    }

    /// Drawn in SDL's additive blending with the additive colour as its colour, it adds that colour
    /// times the texels' alpha: what the shader's addition leaves after alpha blending.
    SDL_Texture* SilhouetteFor(const std::shared_ptr<Texture>& source) {
        TextureEntry* entry = EntryFor(source);
        if (!entry) return nullptr;
        if (!entry->silhouette) {
            std::vector<std::uint8_t> white(source->rgba.begin(),
                                            source->rgba.begin() + static_cast<std::ptrdiff_t>(source->width) * source->height * 4);
            for (std::size_t i = 0; i < white.size(); i += 4) std::memset(&white[i], 255, 3);
            entry->silhouette = MakeTexture(white.data(), source->width, source->height, SDL_BLENDMODE_ADD);
        }
        return entry->silhouette;
    }

    void PurgeTextures() {
        std::erase_if(textures, [](auto& item) {
            if (!item.second.source.expired()) return false;
            Release(item.second);
            return true;
        });
        std::erase_if(texelRuns, [](auto& item) { return item.second.source.expired(); });
    }

    /// The source's runs, found when missing or found for an earlier texture at the same address.
    const TexelRuns* RunsFor(const std::shared_ptr<Texture>& source) {
        RunsEntry& entry = texelRuns[source.get()];
        if (!entry.runs || entry.source.lock() != source) entry = {source, std::make_unique<const TexelRuns>(*source)};
        return entry.runs.get();
    }

    void DrawMesh(const UiMesh& mesh, const std::shared_ptr<Texture>& texture, const Object& object, Color color,
                  const MaterialTint& look, float alpha, int height, const CanvasScreenMap& map) {
        if (mesh.Empty()) return;
        const bool textured = HasPixels(texture);
        // Without a texture the addition folds into the colour.
        const Color tinted = textured ? look.Multiply(color) : look.Solid(color);
        const PixelColor add = textured ? AddOf(look) : NoAdd;
        if (canvas && ScreenQuads(mesh, object, height, map, textured ? texture.get() : nullptr, rects)) {
            const TexelRuns* runs = textured ? RunsFor(texture) : nullptr;
            for (const ScreenRect& rect : rects) {
                const PixelColor tint = ToPixel(Multiplied(tinted, rect.color), alpha);
                if (textured) canvas->DrawStretched(*texture, rect.quad, tint, add, runs);
                else canvas->Fill(rect.quad.x0, rect.quad.y0, rect.quad.x1, rect.quad.y1, tint);
            }
            if (textured) held.push_back(texture);
            return;
        }
        FlushCanvas();
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(mesh.vertices.size());
        for (const UiVertex& v : mesh.vertices)
            vertices.push_back(
                {ToScreen(object, v.position, height, map), ToSdl(Multiplied(tinted, v.color), alpha), {v.uv.x, 1 - v.uv.y}});
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        const auto drawWith = [&](SDL_Texture* picture) {
            SDL_RenderGeometry(renderer, picture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                               static_cast<int>(mesh.indices.size()));
        };
        drawWith(textured ? TextureFor(texture) : nullptr);
        if (add != NoAdd) {
            if (SDL_Texture* silhouette = SilhouetteFor(texture)) {
                for (SDL_Vertex& v : vertices) v.color.r = add.r, v.color.g = add.g, v.color.b = add.b;
                drawWith(silhouette);
            }
        }
        // The canvas draws at once; SDL's commands must land first.
        if (canvas) {
            SDL_RenderFlush(renderer);
            canvas->DrawnElsewhere();
        }
    }

    void DrawText(const Text& text, const MaterialTint& look, float alpha, int height, const CanvasScreenMap& map) {
        const std::optional<TextRasterCache::Raster> raster = texts->RasterFor(text, height, map);
        if (!raster) return;
        const SDL_Color tint = ToSdl(look.Multiply(raster->tint), alpha);
        const PixelColor add = AddOf(look);
        if (canvas) {
            canvas->DrawAt(*raster->picture, raster->x, raster->y, {tint.r, tint.g, tint.b, tint.a}, add);
            held.push_back(raster->picture);
            return;
        }
        const auto copy = [&](SDL_Texture* texture, SDL_Color color) {
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            const SDL_Rect target{raster->x, raster->y, raster->picture->width, raster->picture->height};
            SDL_RenderCopy(renderer, texture, nullptr, &target);
        };
        SDL_Texture* texture = TextureFor(raster->picture);
        if (!texture) return;
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        copy(texture, tint);
        if (add != NoAdd)
            if (SDL_Texture* silhouette = SilhouetteFor(raster->picture)) copy(silhouette, {add.r, add.g, add.b, 0});
    }

    void Draw(const Graphic& graphic, int height) {
        const Object& object = graphic.GetObject();
        const float alpha = CanvasGroup::EffectiveAlpha(object);
        if (alpha <= 0) return;
        if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
            return;
        clip.reset();
        const CanvasScreenMap map = Canvas::ScreenMapOf(object);
        if (std::optional<engine::Rect> area = Mask::ClipRect(object)) {
            if (area->width <= 0 || area->height <= 0) return;
            const Vector2 corner = map.ToScreen({area->x, area->y});
            area = engine::Rect{corner.x, corner.y, area->width * map.scale, area->height * map.scale};
            clip = SDL_Rect{static_cast<int>(std::floor(area->x)), height - static_cast<int>(std::ceil(area->YMax())),
                            static_cast<int>(std::ceil(area->width)), static_cast<int>(std::ceil(area->height))};
        }
        if (canvas)
            canvas->SetClip(clip ? std::optional<PixelBox>(PixelBox{clip->x, clip->y, clip->w, clip->h}) : std::nullopt);
        const MaterialTint look = MaterialTint::Of(graphic.GetMaterial().get());
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            const auto& sprite = image->GetSprite();
            DrawMesh(image->BuildMesh(), sprite ? sprite->texture : nullptr, object, image->DrawColor(), look, alpha, height, map);
        } else if (const auto* shaped = dynamic_cast<const CanvasMesh*>(&graphic)) {
            DrawMesh(shaped->DrawnMesh(), shaped->GetTexture(), object, shaped->DrawColor(), look, alpha, height, map);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            DrawMesh(raw->BuildMesh(), raw->GetTexture(), object, raw->DrawColor(), look, alpha, height, map);
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            DrawText(*text, look, alpha, height, map);
        }
    }

    void Draw(const MeshRenderer& mesh, int height) {
        clip.reset();
        if (canvas) canvas->SetClip(std::nullopt);
        DrawMesh(mesh.Mesh(), mesh.GetTexture(), mesh.GetObject(), Color::White(),
                 MaterialTint::Of(mesh.SharedMaterial().get()), 1, height, CanvasScreenMap{});
    }

    void ReadFrame(Texture& capture) const {
        capture.width = Width();
        capture.height = Height();
        capture.rgba.resize(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height) * 4);
        if (frame) {
            for (int y = 0; y < capture.height; ++y)
                std::memcpy(capture.rgba.data() + static_cast<std::size_t>(y) * capture.width * 4,
                            static_cast<const Uint8*>(frame->pixels) + static_cast<std::size_t>(y) * frame->pitch,
                            static_cast<std::size_t>(capture.width) * 4);
        } else {
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture.rgba.data(), capture.width * 4);
        }
    }

    /// Replaces what was drawn with the picture (of the frame's size).
    void WriteFrame(const Texture& picture) {
        if (canvas) canvas->DrawnElsewhere();
        if (frame) {
            for (int y = 0; y < picture.height; ++y)
                std::memcpy(static_cast<Uint8*>(frame->pixels) + static_cast<std::size_t>(y) * frame->pitch,
                            picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4,
                            static_cast<std::size_t>(picture.width) * 4);
            return;
        }
        int width = 0, height = 0;
        if (postFrame) SDL_QueryTexture(postFrame, nullptr, nullptr, &width, &height);
        if (!postFrame || width != picture.width || height != picture.height) {
            if (postFrame) SDL_DestroyTexture(postFrame);
            postFrame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                          picture.height);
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
    impl.KeepTheTexturesOfTheFrameBefore();
    impl.Clear();
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : DrawOrder::Items(runtime)) {
        if (item.graphic) impl.Draw(*item.graphic, height);
        else impl.Draw(*item.mesh, height);
    }
    impl.FlushCanvas();
    SDL_RenderSetClipRect(impl.renderer, nullptr);
    impl.RunPostSteps(runtime, *this);
    impl.texts->EndFrame();
    impl.PurgeTextures();
    impl.Present();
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
