#include "engine/SoftwareCanvas.h"

#include "engine/Asset.h"
#include "engine/ByteDivision.h"
#include "engine/PixelSpans.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The arithmetic is SDL's: textured pixels are tinted and blended with divisions by 255 that round
// down (PixelSpans.h), solid ones with shifts by 8. The additive colour of a lit texture, which SDL
// has no form of, comes after the tint.

std::uint32_t LoadPixel(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, 4);
    return pixel;
}

void StorePixel(std::uint8_t* at, std::uint32_t pixel) { std::memcpy(at, &pixel, 4); }

/// count pixels set to pixel, a register at a time: clears cover the whole frame.
void StorePixels(std::uint8_t* dst, std::uint32_t pixel, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), four);
#endif
    for (; i < count; ++i) StorePixel(dst + i * 4, pixel);
}

/// A tinted channel with a byte added, up to 255.
unsigned Lit(unsigned channel, std::uint8_t add) { return std::min(channel + add, 255u); }

#if defined(__SSE2__)
/// Four pixels a register, for the spans of PixelSpans.h.
struct Sse2Lanes {
    using Reg = __m128i;
    static constexpr int Pixels = 4;
    static Reg Zero() { return _mm_setzero_si128(); }
    static Reg Set16(std::int16_t value) { return _mm_set1_epi16(value); }
    static Reg Set32(std::int32_t value) { return _mm_set1_epi32(value); }
    static Reg Repeat4(short r, short g, short b, short a) { return _mm_set_epi16(a, b, g, r, a, b, g, r); }
    static Reg Mullo(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
    static Reg Mulhi(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
    static Reg Add(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    static Reg Min(Reg a, Reg b) { return _mm_min_epi16(a, b); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm_andnot_si128(a, b); }
    static Reg Shift7(Reg a) { return _mm_srli_epi16(a, 7); }
    static Reg Shift8(Reg a) { return _mm_srli_epi16(a, 8); }
    static Reg Alpha(Reg a) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, 0xFF), 0xFF); }
    static Reg Premultiplier(Reg a) {
        const Reg alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, Alpha(a)), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    }
    static Reg UnpackLow(Reg a) { return _mm_unpacklo_epi8(a, _mm_setzero_si128()); }
    static Reg UnpackHigh(Reg a) { return _mm_unpackhi_epi8(a, _mm_setzero_si128()); }
    static Reg Pack(Reg low, Reg high) { return _mm_packus_epi16(low, high); }
    static int OpaqueMask(Reg a) {
        const Reg alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(a, alpha), alpha));
    }
    static bool AllClear(Reg a) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(a, _mm_set1_epi32(static_cast<int>(0xFF000000u))), Zero())) == 0xFFFF;
    }
    static bool AllOpaque(Reg a) { return OpaqueMask(a) == 0xFFFF; }
    static Reg Load(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
    static void Store(std::uint8_t* at, Reg value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value); }
    static Reg LoadFirst(const std::uint8_t* at, int count) {
        alignas(16) std::uint8_t pixels[16] = {};
        std::memcpy(pixels, at, static_cast<std::size_t>(count) * 4);
        return Load(pixels);
    }
    static void StoreFirst(std::uint8_t* at, Reg value, int count) {
        alignas(16) std::uint8_t pixels[16];
        Store(pixels, value);
        std::memcpy(at, pixels, static_cast<std::size_t>(count) * 4);
    }
    static Reg Gather(const std::uint8_t* row, int /*rowTexels*/, const int* columns) {
        const auto texel = [&](int i) { return static_cast<int>(LoadPixel(row + columns[i] * 4)); };
        return _mm_set_epi32(texel(3), texel(2), texel(1), texel(0));
    }
};
#else
/// One texel (RGBA bytes) tinted and lit, then blended over one pixel.
void BlendPixel(std::uint8_t* dst, const std::uint8_t* texel, PixelColor tint, PixelColor add) {
    unsigned r = Lit(Div255(texel[0] * unsigned{tint.r}), add.r), g = Lit(Div255(texel[1] * unsigned{tint.g}), add.g);
    unsigned b = Lit(Div255(texel[2] * unsigned{tint.b}), add.b), a = Div255(texel[3] * unsigned{tint.a});
    if (a < 255) {
        r = Div255(r * a);
        g = Div255(g * a);
        b = Div255(b * a);
    }
    const unsigned inverse = 255 - a;
    dst[0] = static_cast<std::uint8_t>(r + Div255(inverse * dst[0]));
    dst[1] = static_cast<std::uint8_t>(g + Div255(inverse * dst[1]));
    dst[2] = static_cast<std::uint8_t>(b + Div255(inverse * dst[2]));
    dst[3] = static_cast<std::uint8_t>(a + Div255(inverse * dst[3]));
}

/// Without SSE2, pixel by pixel.
pixel_spans::SpanBlender PixelByPixelSpans() {
    return {[](std::uint8_t* dst, const std::uint8_t* texels, int count, PixelColor tint, PixelColor add) {
                for (int i = 0; i < count; ++i) BlendPixel(dst + i * 4, texels + i * 4, tint, add);
            },
            [](std::uint8_t* dst, const std::uint8_t* row, int /*rowTexels*/, const int* columns, int count,
               PixelColor tint, PixelColor add) {
                for (int i = 0; i < count; ++i) BlendPixel(dst + i * 4, row + columns[i] * 4, tint, add);
            },
            [](std::uint8_t* dst, PixelColor texel, int count) {
                const std::uint8_t bytes[4] = {texel.r, texel.g, texel.b, texel.a};
                if (texel.a == 0) return;
                for (int i = 0; i < count; ++i) BlendPixel(dst + i * 4, bytes, PixelColor{}, NoAdd);
            },
            [](std::uint8_t* dst, PixelColor color, int count) {
                if (color.a == 0) return;
                const unsigned a = color.a, inverse = 255 - a;
                const unsigned source[4] = {(color.r * a) >> 8, (color.g * a) >> 8, (color.b * a) >> 8, (255 * a) >> 8};
                for (int i = 0; i < count; ++i)
                    for (int c = 0; c < 4; ++c)
                        dst[i * 4 + c] = static_cast<std::uint8_t>(source[c] + ((inverse * dst[i * 4 + c]) >> 8));
            }};
}
#endif

/// The spans of the best instruction set the processor runs, chosen once.
const pixel_spans::SpanBlender& Spans() {
    static const pixel_spans::SpanBlender spans = [] {
        const pixel_spans::SpanBlender* wide = pixel_spans::Avx2Spans();
        return wide ? *wide : pixel_spans::BaselineSpans();
    }();
    return spans;
}

/// One texel tinted and lit, as it is blended over every pixel of a span.
PixelColor TintedTexel(const std::uint8_t* texel, PixelColor tint, PixelColor add) {
    return {static_cast<std::uint8_t>(Lit(Div255(texel[0] * unsigned{tint.r}), add.r)),
            static_cast<std::uint8_t>(Lit(Div255(texel[1] * unsigned{tint.g}), add.g)),
            static_cast<std::uint8_t>(Lit(Div255(texel[2] * unsigned{tint.b}), add.b)),
            static_cast<std::uint8_t>(Div255(texel[3] * unsigned{tint.a}))};
}

/// Asks for texels [first, last] of a texture row to be brought into the cache. A stretched quad's next
/// texel row lies a texture's width away, farther than the processor looks ahead by itself; asked for
/// while this frame row is drawn, it is there when the next one is.
void FetchAhead(const std::uint8_t* row, int first, int last) {
    constexpr int CacheLine = 64;
    for (const std::uint8_t *at = row + first * 4, *end = row + last * 4 + 4; at < end; at += CacheLine)
        __builtin_prefetch(at, 0, 3);
    __builtin_prefetch(row + last * 4, 0, 3);  // the last line, when the first texel did not start one
}

/// Edges far outside any frame (or not numbers) are not drawn: they would not fit pixel arithmetic.
bool Drawable(std::initializer_list<float> edges) {
    constexpr float Limit = 1 << 28;
    return std::all_of(edges.begin(), edges.end(), [](float edge) { return edge > -Limit && edge < Limit; });
}

/// a / b rounded toward minus infinity.
long long FloorDivide(long long a, long long b) {
    const long long quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

/// The texels SDL's software triangles show at pixels p, p + 1, ... of the span [p0, p1) whose edges
/// carry texels s0 and s1: pixel centres spread evenly from s0 to one texel short of s1, so that the
/// texel at the far edge gets less than its share. Each next pixel's texel comes by adding, not
/// dividing.
class TexelSteps {
public:
    TexelSteps(int p, int p0, int p1, int s0, int s1) : width_(2LL * (p1 - p0)) {
        const long long span = s1 - s0;
        const long long slope = span > 0 ? span - 1 : span < 0 ? span + 1 : 0;
        first_ = span < 0 ? s0 - 1 : s0;
        // The texel is first_ + (centre × slope) / width rounded down, the centre 2(p - p0) + 1 rising by
        // 2 a pixel: kept as a quotient and a remainder in [0, width).
        const long long numerator = (2LL * (p - p0) + 1) * slope;
        quotient_ = FloorDivide(numerator, width_);
        remainder_ = numerator - quotient_ * width_;
        stepQuotient_ = FloorDivide(2 * slope, width_);
        stepRemainder_ = 2 * slope - stepQuotient_ * width_;
    }

    int Texel() const { return static_cast<int>(first_ + quotient_); }
    void Next() {
        // Without a branch: whether the remainder carries follows no pattern a processor foresees.
        remainder_ += stepRemainder_;
        const long long carry = remainder_ >= width_;
        quotient_ += stepQuotient_ + carry;
        remainder_ -= carry * width_;
    }

private:
    long long width_, first_ = 0, quotient_ = 0, remainder_ = 0, stepQuotient_ = 0, stepRemainder_ = 0;
};

/// The first texel of [s, end) of an RGBA row whose alpha is alpha (equal) or is not (!equal), or end;
/// four texels a step: textures are scanned whole when first drawn.
int FindAlpha(const std::uint8_t* row, int s, int end, std::uint8_t alpha, bool equal) {
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(std::uint32_t{alpha} << 24));
    for (; s + 4 <= end; s += 4) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + s * 4));
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alphaMask), wanted));
        const int found = equal ? same : ~same & 0xFFFF;
        if (found != 0) return s + __builtin_ctz(static_cast<unsigned>(found)) / 4;
    }
#endif
    for (; s < end; ++s)
        if ((row[s * 4 + 3] == alpha) == equal) return s;
    return end;
}

}  // namespace

const pixel_spans::SpanBlender& pixel_spans::BaselineSpans() {
#if defined(__SSE2__)
    static const SpanBlender spans = SpansOf<Sse2Lanes>();
#else
    static const SpanBlender spans = PixelByPixelSpans();
#endif
    return spans;
}

TexelRuns::TexelRuns(const Texture& texture) : width_(std::max(texture.width, 0)), height_(std::max(texture.height, 0)) {
    // Clear gaps and opaque runs shorter than this join the partly covering texels around them: they
    // would save less than their pieces cost.
    constexpr int ShortestRun = 8;
    rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
    rowStarts_.push_back(0);
    if (texture.rgba.size() < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
        // Pixels missing: every row one run that is not known to be opaque.
        for (int t = 0; t < height_; ++t) {
            runs_.push_back({0, width_, false});
            rowStarts_.push_back(runs_.size());
        }
        return;
    }
    for (int t = 0; t < height_; ++t) {
        const std::uint8_t* row = texture.rgba.data() + static_cast<std::size_t>(t) * static_cast<std::size_t>(width_) * 4;
        for (int s = FindAlpha(row, 0, width_, 0, false); s < width_;) {
            // A stretch of texels that are not clear, up to a clear gap as long as ShortestRun (or the
            // row's end).
            const int from = s;
            int to = width_;
            while (s < width_) {
                const int gap = FindAlpha(row, s, width_, 0, true);
                s = FindAlpha(row, gap, width_, 0, false);
                if (s == width_ || s - gap >= ShortestRun) {
                    to = gap;
                    break;
                }
            }
            // Its opaque runs as long as ShortestRun, and what lies between them.
            int partFrom = from;
            for (int u = FindAlpha(row, from, to, 255, true); u < to;) {
                const int end = FindAlpha(row, u, to, 255, false);
                // A stretch opaque from end to end is one run however short: stretched, it may cover
                // much of the frame.
                if (end - u >= ShortestRun || (u == from && end == to)) {
                    if (partFrom < u) runs_.push_back({partFrom, u, false});
                    runs_.push_back({u, end, true});
                    partFrom = end;
                }
                u = FindAlpha(row, end, to, 255, true);
            }
            if (partFrom < to) runs_.push_back({partFrom, to, false});
        }
        rowStarts_.push_back(runs_.size());
    }
}

SoftwareCanvas::SoftwareCanvas(std::uint8_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch), clip_{0, 0, width, height} {}

void SoftwareCanvas::SetClip(std::optional<PixelBox> clip) { clip_ = clip.value_or(PixelBox{0, 0, width_, height_}); }

PixelBox SoftwareCanvas::Visible(int x0, int y0, int x1, int y1) const {
    const int left = std::max({x0, clip_.x, 0}), top = std::max({y0, clip_.y, 0});
    const int right = std::min({x1, clip_.x + clip_.width, width_}), bottom = std::min({y1, clip_.y + clip_.height, height_});
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SoftwareCanvas::Clear(PixelColor color) {
    // Everything held would be painted over.
    DropHeld();
    if (holding_) {
        // A row of the colour, copied where rows are cleared.
        heldClear_ = color;
        const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
        clearRow_.resize(static_cast<std::size_t>(width_) * 4);
        for (int x = 0; x < width_; ++x) std::memcpy(clearRow_.data() + x * 4, bytes, 4);
    } else {
        ClearRows(color, 0, height_);
        bandsKept_ = false;
    }
}

void SoftwareCanvas::ClearRows(PixelColor color, int from, int to) {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    const std::uint32_t pixel = LoadPixel(bytes);
    std::uint8_t* first = Row(from);
    StorePixels(first, pixel, width_);
    for (int y = from + 1; y < to; ++y) std::memcpy(Row(y), first, static_cast<std::size_t>(width_) * 4);
}

void SoftwareCanvas::ClearSpan(int y, int from, int to) {
    std::memcpy(Row(y) + from * 4, clearRow_.data() + from * 4, static_cast<std::size_t>(to - from) * 4);
}

void SoftwareCanvas::Fill(float x0, float y0, float x1, float y1, PixelColor color) {
    if (!Drawable({x0, y0, x1, y1}) || color.a == 0) return;
    Quad quad;
    quad.kind = Quad::Kind::Fill;
    quad.box = Visible(static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)),
                       static_cast<int>(std::max(x0, x1)), static_cast<int>(std::max(y0, y1)));
    quad.tint = color;
    Take(quad);
}

void SoftwareCanvas::DrawStretched(const Texture& texture, const StretchedQuad& stretched, PixelColor tint, PixelColor add,
                                   const TexelRuns* texelRuns) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() < static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4)
        return;
    if (!Drawable({stretched.x0, stretched.y0, stretched.x1, stretched.y1})) return;
    int x0 = static_cast<int>(stretched.x0), x1 = static_cast<int>(stretched.x1), s0 = stretched.s0, s1 = stretched.s1;
    int y0 = static_cast<int>(stretched.y0), y1 = static_cast<int>(stretched.y1), t0 = stretched.t0, t1 = stretched.t1;
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(s0, s1);
    }
    if (y0 > y1) {
        std::swap(y0, y1);
        std::swap(t0, t1);
    }
    Quad quad;
    quad.kind = Quad::Kind::Stretched;
    quad.box = Visible(x0, y0, x1, y1);
    if (quad.box.width == 0 || quad.box.height == 0) return;
    quad.texture = &texture;
    quad.texelRuns = holding_ && texelRuns && texelRuns->Width() == texture.width && texelRuns->Height() == texture.height
                         ? texelRuns
                         : nullptr;
    quad.tint = tint;
    quad.add = add;
    quad.x0 = x0;
    quad.x1 = x1;
    quad.s0 = s0;
    quad.s1 = s1;
    quad.y0 = y0;
    quad.y1 = y1;
    quad.t0 = t0;
    quad.t1 = t1;
    Take(quad);
}

void SoftwareCanvas::Prepare(Quad& quad, bool held) {
    if (quad.prepared) return;
    quad.prepared = true;
    if (quad.kind == Quad::Kind::Stretched) PrepareStretched(quad);
    if (held && !quad.hasPieces) {
        // Its whole box each row.
        const bool hides = quad.kind == Quad::Kind::Fill && quad.tint.a == 255;
        const int left = quad.box.x, right = quad.box.x + quad.box.width;
        quad.pieces = rowPieces_.size();
        rowPieces_.insert(rowPieces_.end(), static_cast<std::size_t>(quad.box.height),
                          RowPiece{left, right, hides ? left : 0, hides ? right : 0});
    }
}

void SoftwareCanvas::PrepareStretched(Quad& quad) {
    const int width = quad.texture->width, height = quad.texture->height;
    quad.columns = columns_.size();
    quad.runs = runs_.size();
    quad.rows = rows_.size();
    for (TexelSteps row(quad.box.y, quad.y0, quad.y1, quad.t0, quad.t1);
         rows_.size() - quad.rows < static_cast<std::size_t>(quad.box.height); row.Next())
        rows_.push_back(std::clamp(row.Texel(), 0, height - 1));
    columns_.resize(quad.columns + static_cast<std::size_t>(quad.box.width));
    int* columns = columns_.data() + quad.columns;
    TexelSteps texel(quad.box.x, quad.x0, quad.x1, quad.s0, quad.s1);
    int breaks = 0;  // columns not beside the one before
    for (int i = 0; i < quad.box.width; ++i, texel.Next()) {
        columns[i] = std::clamp(texel.Texel(), 0, width - 1);
        breaks += i > 0 && columns[i] != columns[i - 1] + 1;
    }
    // A picture drawn at about its own size has a few long runs of side-by-side columns (SDL's sampling
    // splits even a same-size copy in two); each run blends as texels side by side.
    constexpr int ShortestRun = 48;
    if (columns[0] == columns[quad.box.width - 1]) {
        quad.sampling = Quad::Sampling::OneColumn;
    } else if ((breaks + 1) * ShortestRun <= quad.box.width) {
        quad.sampling = Quad::Sampling::Runs;
        for (int i = 0; i < quad.box.width; ++i)
            if (i == 0 || columns[i] != columns[i - 1] + 1) runs_.push_back(i);
        quad.runCount = runs_.size() - quad.runs;
        runs_.push_back(quad.box.width);
    } else {
        quad.sampling = Quad::Sampling::Picked;
    }
    if (quad.texelRuns && columns[0] <= columns[quad.box.width - 1]) AddRowPieces(quad, *quad.texelRuns);
}

void SoftwareCanvas::DrawAt(const Texture& texture, int x, int y, PixelColor tint, PixelColor add) {
    if (texture.rgba.size() < static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) return;
    Quad quad;
    quad.kind = Quad::Kind::At;
    quad.box = Visible(x, y, x + texture.width, y + texture.height);
    if (quad.box.width == 0 || quad.box.height == 0) return;
    quad.texture = &texture;
    quad.tint = tint;
    quad.add = add;
    quad.y0 = y;
    quad.t0 = x;
    Take(quad);
}

void SoftwareCanvas::SetHolding(bool holding) {
    if (!holding) Flush();
    holding_ = holding;
}

namespace {

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

template <typename T>
std::uint64_t MixedAll(std::uint64_t hash, const T* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) hash = Mixed(hash, static_cast<std::uint64_t>(values[i]));
    return hash;
}

std::uint64_t ColorBits(PixelColor color) {
    return std::uint64_t{color.r} | std::uint64_t{color.g} << 8 | std::uint64_t{color.b} << 16 | std::uint64_t{color.a} << 24;
}

}  // namespace

std::uint64_t SoftwareCanvas::HashOf(const Quad& quad) const {
    std::uint64_t hash = static_cast<std::uint64_t>(quad.kind);
    // A stretched quad's texel columns, rows, runs and row pieces follow from these, its texture and
    // the texture's runs.
    const int box[] = {quad.box.x, quad.box.y, quad.box.width, quad.box.height, quad.x0, quad.x1, quad.s0, quad.s1,
                       quad.y0, quad.y1, quad.t0, quad.t1};
    hash = MixedAll(hash, box, std::size(box));
    hash = Mixed(Mixed(hash, ColorBits(quad.tint)), ColorBits(quad.add));
    hash = Mixed(hash, reinterpret_cast<std::uintptr_t>(quad.texture));
    return Mixed(hash, reinterpret_cast<std::uintptr_t>(quad.texelRuns));
}

void SoftwareCanvas::Flush() {
    if (held_.empty() && !heldClear_) return;
    // Bands of rows small enough to stay in the processor's cache while every quad crosses them, cut
    // into tiles whose clear and quads are compared with the last frame's.
    constexpr int BandRows = 16, TileColumns = 128;
    const bool wholeFrame = heldClear_.has_value();
    const bool keeping = wholeFrame && bandsKept_;
    const int tiles = (width_ + TileColumns - 1) / TileColumns;
    if (wholeFrame) {
        bandHashes_.resize(static_cast<std::size_t>((height_ + BandRows - 1) / BandRows) * static_cast<std::size_t>(tiles));
        quadHashes_.clear();
        for (const Quad& quad : held_) quadHashes_.push_back(HashOf(quad));
    }
    // The quads crossing each band, in the order held: every quad put in the bands it crosses, rather
    // than every band looking through every quad.
    const int bands = (height_ + BandRows - 1) / BandRows;
    bandStarts_.assign(static_cast<std::size_t>(bands) + 1, 0);
    const auto firstBand = [](const Quad& quad) { return static_cast<std::size_t>(quad.box.y / BandRows); };
    const auto lastBand = [](const Quad& quad) { return static_cast<std::size_t>((quad.box.y + quad.box.height - 1) / BandRows); };
    for (const Quad& quad : held_)
        for (std::size_t band = firstBand(quad); band <= lastBand(quad); ++band) ++bandStarts_[band + 1];
    for (std::size_t band = 0; band < static_cast<std::size_t>(bands); ++band) bandStarts_[band + 1] += bandStarts_[band];
    bandQuads_.resize(bandStarts_.back());
    bandFill_.assign(bandStarts_.begin(), bandStarts_.end() - 1);
    for (std::size_t i = 0; i < held_.size(); ++i)
        for (std::size_t band = firstBand(held_[i]); band <= lastBand(held_[i]); ++band) bandQuads_[bandFill_[band]++] = i;
    for (int top = 0; top < height_; top += BandRows) {
        const int bottom = std::min(top + BandRows, height_);
        const std::size_t band = static_cast<std::size_t>(top / BandRows);
        band_ = {bandQuads_.data() + bandStarts_[band], bandQuads_.data() + bandStarts_[band + 1]};
        // The columns to draw: every one, or those of the tiles that changed.
        spans_.assign(1, {0, width_});
        if (wholeFrame) {
            std::uint64_t* kept = bandHashes_.data() + static_cast<std::size_t>(top / BandRows) * static_cast<std::size_t>(tiles);
            tileHashes_.assign(static_cast<std::size_t>(tiles), ColorBits(*heldClear_));
            for (const std::size_t quad : band_) {
                const PixelBox& box = held_[quad].box;
                for (int tile = box.x / TileColumns; tile <= (box.x + box.width - 1) / TileColumns; ++tile)
                    tileHashes_[static_cast<std::size_t>(tile)] = Mixed(tileHashes_[static_cast<std::size_t>(tile)], quadHashes_[quad]);
            }
            if (keeping) spans_.clear();
            for (int tile = 0; tile < tiles; ++tile) {
                if (keeping && kept[tile] != tileHashes_[static_cast<std::size_t>(tile)]) {
                    const int left = tile * TileColumns, right = std::min(width_, left + TileColumns);
                    if (!spans_.empty() && spans_.back().second == left) spans_.back().second = right;
                    else spans_.emplace_back(left, right);
                }
                kept[tile] = tileHashes_[static_cast<std::size_t>(tile)];
            }
            if (spans_.empty()) continue;
        }
        for (const std::size_t quad : band_) Prepare(held_[quad], true);
        // The band's pieces row by row, copied a quad at a time: reading them a row at a time from
        // every quad's own would miss the cache at nearly each quad.
        const std::size_t quads = band_.size();
        bandPieces_.assign(quads * static_cast<std::size_t>(bottom - top), RowPiece{});
        for (std::size_t k = 0; k < quads; ++k) {
            const Quad& quad = held_[band_[k]];
            const int from = std::max(top, quad.box.y), to = std::min(bottom, quad.box.y + quad.box.height);
            const RowPiece* rows = rowPieces_.data() + quad.pieces + static_cast<std::size_t>(from - quad.box.y);
            for (int y = from; y < to; ++y) bandPieces_[static_cast<std::size_t>(y - top) * quads + k] = rows[y - from];
        }
        for (int y = top; y < bottom; ++y)
            for (const auto& [left, right] : spans_)
                DrawHeldRow(y, bandPieces_.data() + static_cast<std::size_t>(y - top) * quads, left, right);
    }
    band_ = {};
    bandsKept_ = wholeFrame;
    DropHeld();
}

void SoftwareCanvas::AddRowPieces(Quad& quad, const TexelRuns& texelRuns) {
    const int* columns = columns_.data() + quad.columns;
    const int firstColumn = columns[0], lastColumn = columns[quad.box.width - 1];
    // For each column c of [firstColumn, lastColumn + 1], the first pixel showing c or a later one.
    firstPixels_.resize(static_cast<std::size_t>(lastColumn - firstColumn) + 2);
    for (int c = firstColumn, i = 0; c <= lastColumn + 1; ++c) {
        while (i < quad.box.width && columns[i] < c) ++i;
        firstPixels_[static_cast<std::size_t>(c - firstColumn)] = i;
    }
    quad.pieces = rowPieces_.size();
    const bool hides = quad.tint.a == 255;
    for (int y = 0; y < quad.box.height; ++y) {
        const int t = rows_[quad.rows + static_cast<std::size_t>(y)];
        if (y > 0 && t == rows_[quad.rows + static_cast<std::size_t>(y) - 1]) {
            rowPieces_.push_back(rowPieces_.back());
            continue;
        }
        // From the first texels that are not clear to the last, and the longest opaque run among them.
        RowPiece piece{quad.box.width, 0, 0, 0};
        for (const TexelRuns::Run& run : texelRuns.Row(t)) {
            if (run.from > lastColumn) break;
            const int first = std::max(run.from, firstColumn), last = std::min(run.to, lastColumn + 1);
            if (first >= last) continue;
            const int left = firstPixels_[static_cast<std::size_t>(first - firstColumn)];
            const int right = firstPixels_[static_cast<std::size_t>(last - firstColumn)];
            if (left >= right) continue;
            piece.from = std::min(piece.from, left);
            piece.to = right;
            if (hides && run.opaque && right - left > piece.hideTo - piece.hideFrom) {
                piece.hideFrom = left;
                piece.hideTo = right;
            }
        }
        piece.to = std::max(piece.from, piece.to);
        const bool hiding = piece.hideFrom < piece.hideTo;
        rowPieces_.push_back({quad.box.x + piece.from, quad.box.x + piece.to, hiding ? quad.box.x + piece.hideFrom : 0,
                              hiding ? quad.box.x + piece.hideTo : 0});
    }
    quad.hasPieces = true;
}

namespace {

/// The first block of [from, end) whose bit is set (or clear), or end.
[[gnu::always_inline]] inline int FindBlock(const std::uint64_t* words, int from, int end, bool set) {
    while (from < end) {
        const int index = from >> 6;
        const std::uint64_t word = (set ? words[index] : ~words[index]) & (~std::uint64_t{0} << (from & 63));
        if (word != 0) return std::min(end, index * 64 + __builtin_ctzll(word));
        from = (index + 1) * 64;
    }
    return end;
}

/// Sets the bits of blocks [from, end).
void MarkBlocks(std::uint64_t* words, int from, int end) {
    while (from < end) {
        const int index = from >> 6, upTo = std::min(end, (index + 1) * 64);
        const int count = upTo - from;
        const std::uint64_t bits = count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1) << (from & 63);
        words[index] |= bits;
        from = upTo;
    }
}

}  // namespace

void SoftwareCanvas::DrawHeldRow(int y, const RowPiece* rows, int left, int right) {
    // Written in place: a row crosses at most every quad of the band.
    pieces_.resize(band_.size());
    std::size_t count = 0;
    bool hiding = false;
    for (std::size_t k = 0; k < band_.size(); ++k) {
        const RowPiece& row = rows[k];
        const int from = std::max(row.from, left), to = std::min(row.to, right);
        if (from >= to) continue;
        const int hideFrom = std::max(row.hideFrom, left), hideTo = std::min(row.hideTo, right);
        const bool hides = hideFrom < hideTo;
        hiding |= hides;
        pieces_[count++] = {band_[k], from, to, hides ? hideFrom : 0, hides ? hideTo : 0};
    }
    pieces_.resize(count);
    // The clear, when held, goes first: a piece of no quad, hidden like the others.
    constexpr std::size_t ClearPiece = static_cast<std::size_t>(-1);
    const auto draw = [this, y](const Piece& piece) {
        if (piece.quad == ClearPiece) {
            ClearSpan(y, piece.from, piece.to);
            return;
        }
        const Quad& quad = held_[piece.quad];
        DrawRow(quad, y, piece.from - quad.box.x, piece.to - piece.from);
    };
    if (!hiding) {
        if (heldClear_) ClearSpan(y, left, right);
        for (const Piece& piece : pieces_) draw(piece);
        return;
    }
    if (heldClear_) pieces_.insert(pieces_.begin(), Piece{ClearPiece, left, right, 0, 0});
    // From the last piece back, each shows the blocks of 8 pixels that no later opaque run covers
    // whole; then what shows is drawn in the order given, so that a pixel left in a piece that a later
    // one hides is still painted over.
    constexpr int BlockShift = 3;
    const int blocks = (width_ >> BlockShift) + 1;
    covered_.assign(static_cast<std::size_t>(blocks + 63) / 64, 0);
    shown_.clear();
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
        const int end = ((piece->to - 1) >> BlockShift) + 1;
        for (int block = piece->from >> BlockShift; block < end;) {
            const int open = FindBlock(covered_.data(), block, end, false);
            if (open == end) break;
            block = FindBlock(covered_.data(), open, end, true);
            shown_.push_back({piece->quad, std::max(piece->from, open << BlockShift), std::min(piece->to, block << BlockShift), 0, 0});
        }
        if (piece->hideFrom < piece->hideTo)
            MarkBlocks(covered_.data(), (piece->hideFrom + (1 << BlockShift) - 1) >> BlockShift, piece->hideTo >> BlockShift);
    }
    for (auto piece = shown_.rbegin(); piece != shown_.rend(); ++piece) draw(*piece);
}

void SoftwareCanvas::Take(const Quad& quad) {
    if (quad.box.width == 0 || quad.box.height == 0) return;
    if (holding_) {
        if (!held_.empty() && Widens(held_.back(), quad)) {
            Quad& last = held_.back();
            last.box.width += quad.box.width;
            last.x1 = quad.x1;
            return;
        }
        held_.push_back(quad);
        return;
    }
    Quad drawn = quad;
    Prepare(drawn, false);
    for (int y = drawn.box.y; y < drawn.box.y + drawn.box.height; ++y) DrawRow(drawn, y, 0, drawn.box.width);
    bandsKept_ = false;
    DropHeld();
}

bool SoftwareCanvas::Widens(const Quad& last, const Quad& quad) {
    // Pixels of one colour: a fill, or a texture of one texel (a stretched one samples it at every pixel).
    const auto oneColour = [](const Quad& q) {
        return q.kind == Quad::Kind::Fill || (q.kind == Quad::Kind::Stretched && q.texture->width == 1 && q.texture->height == 1);
    };
    return oneColour(quad) && quad.kind == last.kind && quad.texture == last.texture && quad.texelRuns == last.texelRuns &&
           quad.tint == last.tint && quad.add == last.add && quad.box.y == last.box.y && quad.box.height == last.box.height &&
           quad.box.x == last.box.x + last.box.width;
}

void SoftwareCanvas::DropHeld() {
    heldClear_.reset();
    held_.clear();
    columns_.clear();
    runs_.clear();
    rows_.clear();
    rowPieces_.clear();
}

void SoftwareCanvas::DrawRow(const Quad& quad, int y, int from, int count) const {
    const PixelBox& box = quad.box;
    std::uint8_t* out = Row(y) + (box.x + from) * 4;
    switch (quad.kind) {
    case Quad::Kind::Fill: Spans().solid(out, quad.tint, count); return;
    case Quad::Kind::At: {
        const Texture& texture = *quad.texture;
        const std::uint8_t* texels = texture.rgba.data() + (static_cast<std::size_t>(y - quad.y0) * texture.width +
                                                            static_cast<std::size_t>(box.x + from - quad.t0)) * 4;
        Spans().packed(out, texels, count, quad.tint, quad.add);
        return;
    }
    case Quad::Kind::Stretched: {
        const Texture& texture = *quad.texture;
        const int* columns = columns_.data() + quad.columns + from;
        const int* runs = runs_.data() + quad.runs;
        const std::size_t row = quad.rows + static_cast<std::size_t>(y - box.y);
        const std::uint8_t* texels = texture.rgba.data() + static_cast<std::size_t>(rows_[row]) * texture.width * 4;
        if (quad.sampling != Quad::Sampling::OneColumn && y + 1 < box.y + box.height && rows_[row + 1] != rows_[row])
            FetchAhead(texture.rgba.data() + static_cast<std::size_t>(rows_[row + 1]) * texture.width * 4,
                       std::min(columns[0], columns[count - 1]), std::max(columns[0], columns[count - 1]));
        switch (quad.sampling) {
        case Quad::Sampling::OneColumn: Spans().constant(out, TintedTexel(texels + columns[0] * 4, quad.tint, quad.add), count); return;
        case Quad::Sampling::Runs:
            for (std::size_t r = 0; r < quad.runCount; ++r) {
                const int left = std::max(runs[r], from), right = std::min(runs[r + 1], from + count);
                if (left < right)
                    Spans().packed(out + (left - from) * 4, texels + columns[left - from] * 4, right - left, quad.tint, quad.add);
            }
            return;
        case Quad::Sampling::Picked:
            Spans().picked(out, texels, texture.width, columns, count, quad.tint, quad.add);
            return;
        }
    }
    }
}

}  // namespace engine
