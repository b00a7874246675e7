#pragma once
// Drawing into a frame of 8-bit RGBA pixels in memory: clears, and axis-aligned quads (solid,
// stretched textures, texture copies; tinted, and lit by an added colour) blended the way SDL's
// software renderer blends.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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

/// Where each row of a texture has texels that are not clear, and among them runs of opaque ones, found
/// once for a texture whose pixels no longer change: drawing skips clear texels, and a quad's opaque
/// texels hide what quads before it put under them.
class TexelRuns {
public:
    struct Run {
        int from = 0, to = 0;  // texel columns [from, to)
        bool opaque = false;   // every texel's alpha is 255; otherwise some are partly covering
    };

    explicit TexelRuns(const Texture& texture);
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Row t's runs from left to right; the texels between them are clear.
    std::span<const Run> Row(int t) const {
        return {runs_.data() + rowStarts_[static_cast<std::size_t>(t)], runs_.data() + rowStarts_[static_cast<std::size_t>(t) + 1]};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;
    std::vector<std::size_t> rowStarts_;  // one past the last row too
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
    /// runs, when given, are the texture's, and stay alive as long as the texture must.
    void DrawStretched(const Texture& texture, const StretchedQuad& quad, PixelColor tint, PixelColor add = NoAdd,
                       const TexelRuns* runs = nullptr);
    /// One texel per pixel, the texture's top-left texel at (x, y).
    void DrawAt(const Texture& texture, int x, int y, PixelColor tint, PixelColor add = NoAdd);

    /// While holding, quads are kept (with the clip of their time) instead of drawn, and Flush draws
    /// them all a band of rows at a time, so that the frame's rows stay in the processor's cache while
    /// the quads cross them; the pixels come out as drawn one by one. The textures of held quads must
    /// stay alive and unchanged until Flush. Holding off flushes.
    ///
    /// A flush that starts with a held clear decides every pixel of the frame. When the flush before
    /// it did so too and nothing has drawn since, the tiles of its bands (128 columns of a band) whose
    /// clear and quads are those of that flush keep the pixels they have: an unchanged frame costs the
    /// comparison alone. Textures are
    /// told apart by their address, so the textures of such a flush must stay alive until the next one
    /// (or until DrawnElsewhere) and must never change their pixels.
    void SetHolding(bool holding);
    void Flush();
    /// Tells the canvas that something else drew into its frame: the next flush draws every band.
    void DrawnElsewhere() { bandsKept_ = false; }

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
        // Stretched: the columns' and rows' edges and texels. At: the texture's top-left pixel at (t0, y0).
        int x0 = 0, x1 = 0, s0 = 0, s1 = 0, y0 = 0, y1 = 0, t0 = 0, t1 = 0;
        // Stretched and held: the texture's runs, when they fit it.
        const TexelRuns* texelRuns = nullptr;
        // Whether its columns, rows, runs and pieces below are found: held quads find them when a
        // flush draws them, so that those of tiles that stay as they were cost nothing.
        bool prepared = false;
        // Stretched: where its texel columns (one per pixel of the box), its runs and its texel rows
        // (one per row of the box) start.
        std::size_t columns = 0, runs = 0, runCount = 0, rows = 0;
        // Held: where the pieces of its rows start. Stretched with the texture's runs and its columns
        // rising, they skip clear texels and tell its opaque ones; otherwise each is the box's row.
        bool hasPieces = false;
        std::size_t pieces = 0;
    };
    /// Pixels [from, to) of a frame row that a held quad draws, and those of them [hideFrom, hideTo)
    /// that hide what lies under them.
    struct Piece {
        std::size_t quad = 0;
        int from = 0, to = 0, hideFrom = 0, hideTo = 0;
    };
    /// A piece kept for one row of a held quad.
    struct RowPiece {
        int from = 0, to = 0, hideFrom = 0, hideTo = 0;
    };

    /// The frame pixels of [x0, x1) × [y0, y1) that the clip lets through.
    PixelBox Visible(int x0, int y0, int x1, int y1) const;
    std::uint8_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
    /// Drawn now, or held; held right beside the last one held and drawing the same colour, it widens it:
    /// a bar drawn as slices of a pixel or two costs one quad.
    void Take(const Quad& quad);
    /// Whether quad's pixels are those of last widened over quad's box.
    static bool Widens(const Quad& last, const Quad& quad);
    /// Finds the quad's columns, rows, runs and (held) pieces, once.
    void Prepare(Quad& quad, bool held);
    void PrepareStretched(Quad& quad);
    /// The quad's pixels [from, from + count) of row y, counted from its box's left.
    void DrawRow(const Quad& quad, int y, int from, int count) const;
    /// The pieces of the quad's rows, counted from its box's left.
    void AddRowPieces(Quad& quad, const TexelRuns& texelRuns);
    /// Pixels [left, right) of row y of the held quads of the band, given their pieces of it, without
    /// the pixels that later opaque ones hide; left and right are multiples of the hiding's blocks or
    /// the frame's edges.
    void DrawHeldRow(int y, const RowPiece* rows, int left, int right);
    void DropHeld();
    /// What every pixel a held quad draws depends on, in one number.
    std::uint64_t HashOf(const Quad& quad) const;
    void ClearRows(PixelColor color, int from, int to);
    /// Pixels [from, to) of row y in the held clear's colour.
    void ClearSpan(int y, int from, int to);

    std::uint8_t* pixels_;
    int width_, height_, pitch_;
    PixelBox clip_;
    bool holding_ = false;
    std::optional<PixelColor> heldClear_;  // before the held quads
    std::vector<std::uint8_t> clearRow_;   // a row of its colour
    std::vector<Quad> held_;
    // The texel columns of the stretched quads held (or the one drawing), and where each run of
    // side-by-side columns starts, each quad's ended by its width.
    std::vector<int> columns_;
    std::vector<int> runs_;
    std::vector<int> rows_;
    std::vector<RowPiece> rowPieces_;
    std::vector<int> firstPixels_;  // scratch
    // Flush's: the quads crossing a band, a row's pieces, what opaque pieces cover, what shows.
    std::span<const std::size_t> band_;  // the one drawing, in bandQuads_
    std::vector<std::size_t> bandQuads_, bandStarts_, bandFill_;  // each band's quads; where they start
    std::vector<RowPiece> bandPieces_;  // a row of the band after another, a piece for each of its quads
    std::vector<Piece> pieces_, shown_;
    std::vector<std::uint64_t> covered_;  // a bit for each block of a row's pixels
    // The last flush that started with a clear: what each tile of each band held, in one number a
    // tile, and whether the frame still shows it.
    std::vector<std::uint64_t> bandHashes_;
    bool bandsKept_ = false;
    // Flush's: the numbers of the held quads and of the band's tiles, the columns it draws.
    std::vector<std::uint64_t> quadHashes_;
    std::vector<std::uint64_t> tileHashes_;
    std::vector<std::pair<int, int>> spans_;
};

}  // namespace engine
