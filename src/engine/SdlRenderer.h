#pragma once
// The SDL2 backend: draws the canvases into a window, or headless into an off-screen surface.

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Draws every canvas's graphics in draw order (images, raw images, texts) with canvas-group alpha,
/// mask clipping and their materials' tints (MaterialTint), and the mesh renderers among them. Texts use their font, or IPA Gothic by
/// default; each label is rasterised once and reused while its text, style and placement stay.
/// Headless mode, and windows without an accelerated renderer, draw in memory: unturned rectangles of
/// one colour by the engine's own quad drawing (held until something else draws or the frame ends,
/// then drawn a band of rows at a time), turned ones, shaded ones and other shapes by SDL's
/// software triangles. Headless mode needs no display: it never starts SDL's video subsystem. Post
/// steps run in memory over the drawn frame (PictureBlit stands in for their shaders).
class SdlRenderer final : public Renderer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

    static Result<std::unique_ptr<SdlRenderer>> Headless(int width, int height);
    static Result<std::unique_ptr<SdlRenderer>> Windowed(const std::string& title, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Runtime& runtime) override;
    void Blit(const RenderTexture& source, RenderTexture& target, const Material* material, int pass) override;
    /// Frames for which drawsFrame answers false are not drawn nor run through the post steps: the
    /// picture stays the last drawn one. Without it (the default) every frame is drawn.
    void DrawOnlyWhen(std::function<bool(const Runtime&)> drawsFrame);

    /// The size of what is drawn into, in pixels.
    int Width() const;
    int Height() const;
    void SetClearColor(Color color);
    /// The last frame's pixels.
    Texture Capture() const;
    Result<void> SavePng(const std::string& path) const;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
