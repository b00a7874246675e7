#pragma once
// Pictures of labels for the SDL backend: each distinct text in a style, size and placement is laid out
// and rasterised once with SDL_ttf, and forgotten after a drawn frame that did not show it.

#include "engine/Asset.h"
#include "engine/Canvas.h"
#include "engine/Math.h"

#include <memory>
#include <optional>

namespace engine {

class Text;

/// Texts use their font, or the default font when they have none. Glyphs are kept per font, pixel size
/// and style. SDL_ttf must be started before the cache is made and stopped after it is gone.
class TextRasterCache {
public:
    struct Raster {
        /// Coverage in white, or in the runs' own colours when they differ.
        std::shared_ptr<Texture> picture;
        /// Frame pixel of the picture's top-left corner (y down).
        int x = 0, y = 0;
        /// What multiplies the picture when it is drawn (canvas-group alpha comes on top).
        Color tint;
    };

    explicit TextRasterCache(const char* defaultFontPath);
    ~TextRasterCache();
    TextRasterCache(const TextRasterCache&) = delete;
    TextRasterCache& operator=(const TextRasterCache&) = delete;

    /// The label's picture in a frame of that height, its world placed on the frame by the map; none
    /// when it shows nothing (no rectangle, no scale, only blanks) or its font cannot be opened (logged
    /// once).
    std::optional<Raster> RasterFor(const Text& text, int frameHeight, const CanvasScreenMap& map = {});
    /// Forgets the pictures that no RasterFor call asked for since the last EndFrame.
    void EndFrame();
    /// Pictures kept.
    std::size_t Size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
