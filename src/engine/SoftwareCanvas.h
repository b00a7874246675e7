#pragma once
// Drawing into a frame of 8-bit RGBA pixels in memory: clears, and axis-aligned quads (solid,
// stretched textures, texture copies; tinted, and lit by an added colour) blended the way SDL's
// software renderer blends.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture;

struct PixelColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const PixelColor&, const PixelColor&) = default;
};

/// Added to nothing: what texels get when they are only multiplied.
inline constexpr PixelColor NoAdd{0, 0, 0, 0};

/// Frame pixels [x, x + width) × [y, y + height), origin top-left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A quad on the frame (pixels, y down) and the texels at its edges: texel column s0 lies at edge x0,
/// row t0 at edge y0. Either pair may run backwards (x0 > x1 or s0 > s1) for a mirrored picture.
struct StretchedQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int s0 = 0, t0 = 0, s1 = 0, t1 = 0;
};

/// Edges are cut to whole pixels toward zero, and a stretched texture is sampled as SDL's software
/// triangles sample it, so that a quad drawn here matches the same quad drawn as two triangles.
class SoftwareCanvas {
public:
    /// Rows of width pixels, pitch bytes apart; the canvas draws into them and does not own them.
    SoftwareCanvas(std::uint8_t* pixels, int width, int height, int pitch);

    /// Later drawing stays inside the box (and the frame); none leaves only the frame.
    void SetClip(std::optional<PixelBox> clip);
    /// Sets every pixel of the frame, clip or not; held quads are dropped, as it paints over them, and
    /// while holding the clear is held too.
    void Clear(PixelColor color);
    void Fill(float x0, float y0, float x1, float y1, PixelColor color);
    /// Texel channels are multiplied by tint's, then add's red, green and blue are added to theirs (up
    /// to 255; alpha is left), before blending.
    void DrawStretched(const Texture& texture, const StretchedQuad& quad, PixelColor tint, PixelColor add = NoAdd);
    /// One texel per pixel, the texture's top-left texel at (x, y).
    void DrawAt(const Texture& texture, int x, int y, PixelColor tint, PixelColor add = NoAdd);

    /// While holding, quads are kept (with the clip of their time) instead of drawn, and Flush draws
    /// them all a band of rows at a time, so that the frame's rows stay in the processor's cache while
    /// the quads cross them; the pixels come out as drawn one by one. The textures of held quads must
    /// stay alive and unchanged until Flush. Holding off flushes.
    void SetHolding(bool holding);
    void Flush();

private:
    /// A quad to draw: what it draws, where, and how its texels are picked.
    struct Quad {
        enum class Kind : std::uint8_t { Fill, Stretched, At };
        /// A stretched quad's columns: one texel for all, runs of side-by-side texels, or each its own.
        enum class Sampling : std::uint8_t { OneColumn, Runs, Picked };
        Kind kind = Kind::Fill;
        Sampling sampling = Sampling::Picked;
        PixelBox box;  // what the clip lets through
        const Texture* texture = nullptr;
        PixelColor tint, add = NoAdd;  // a fill's colour is its tint
        // Stretched: the rows' edges and texels. At: the texture's top-left pixel at (t0, y0).
        int y0 = 0, y1 = 0, t0 = 0, t1 = 0;
        // Stretched: where its texel columns (one per pixel of the box), its runs and its texel rows
        // (one per row of the box) start.
        std::size_t columns = 0, runs = 0, runCount = 0, rows = 0;
    };

    /// The frame pixels of [x0, x1) × [y0, y1) that the clip lets through.
    PixelBox Visible(int x0, int y0, int x1, int y1) const;
    std::uint8_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
    /// Drawn now, or held.
    void Take(const Quad& quad);
    /// The quad's pixels of row y.
    void DrawRow(const Quad& quad, int y) const;
    void DropHeld();
    void ClearRows(PixelColor color, int from, int to);

    std::uint8_t* pixels_;
    int width_, height_, pitch_;
    PixelBox clip_;
    bool holding_ = false;
    std::optional<PixelColor> heldClear_;  // before the held quads
    std::vector<Quad> held_;
    // The texel columns of the stretched quads held (or the one drawing), and where each run of
    // side-by-side columns starts, each quad's ended by its width.
    std::vector<int> columns_;
    std::vector<int> runs_;
    std::vector<int> rows_;
};

}  // namespace engine
