#include "engine/SoftwareCanvas.h"

#include "engine/Asset.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The arithmetic is SDL's: textured pixels are tinted and blended with divisions by 255 that round
// down, solid ones with shifts by 8. The additive colour of a lit texture, which SDL has no form of,
// comes after the tint.

/// x / 255 rounded down, exact for every product of two bytes.
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

std::uint32_t LoadPixel(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, 4);
    return pixel;
}

void StorePixel(std::uint8_t* at, std::uint32_t pixel) { std::memcpy(at, &pixel, 4); }

bool IsWhite(PixelColor color) { return color == PixelColor{}; }

bool Adds(PixelColor add) { return add.r != 0 || add.g != 0 || add.b != 0; }

/// A tinted channel with a byte added, up to 255.
unsigned Lit(unsigned channel, std::uint8_t add) { return std::min(channel + add, 255u); }

/// What texels go through before they are blended.
enum class TexelTint { None, Multiply, MultiplyAdd };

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

#if defined(__SSE2__)
/// x / 255 rounded down in each 16-bit lane: x * 0x8081 / 2^23, exact for every 16-bit x.
__m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

/// Two pixels in 16-bit lanes, tinted as Tint says, blended over two destination pixels. add's alpha
/// lanes are 0.
template <TexelTint Tint>
inline __m128i BlendTwo(__m128i source, __m128i destination, __m128i tint, __m128i add) {
    if constexpr (Tint != TexelTint::None) source = Div255(_mm_mullo_epi16(source, tint));
    if constexpr (Tint == TexelTint::MultiplyAdd) source = _mm_min_epi16(_mm_add_epi16(source, add), _mm_set1_epi16(255));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    // The colour lanes are multiplied by alpha, the alpha lane by 255 (left as it is).
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i premultiplier =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    const __m128i premultiplied = Div255(_mm_mullo_epi16(source, premultiplier));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(inverse, destination)));
}

/// Four texels blended over the four pixels at out.
template <TexelTint Tint>
inline void BlendFour(std::uint8_t* out, __m128i source, __m128i tint, __m128i add) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_and_si128(source, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
    if (Tint == TexelTint::None && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), source);
        return;
    }
    const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i low = BlendTwo<Tint>(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero), tint, add);
    const __m128i high = BlendTwo<Tint>(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero), tint, add);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
}
#endif

/// Texels side by side, as in a row of a texture drawn one texel per pixel.
struct PackedTexels {
    const std::uint8_t* first;
    const std::uint8_t* At(int i) const { return first + i * 4; }
#if defined(__SSE2__)
    __m128i Four(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i * 4)); }
#endif
};

/// Texels picked from a texture row by column, as in a stretched texture.
struct PickedTexels {
    const std::uint8_t* row;
    const int* columns;
    const std::uint8_t* At(int i) const { return row + columns[i] * 4; }
#if defined(__SSE2__)
    __m128i Four(int i) const {
        return _mm_set_epi32(static_cast<int>(LoadPixel(At(i + 3))), static_cast<int>(LoadPixel(At(i + 2))),
                             static_cast<int>(LoadPixel(At(i + 1))), static_cast<int>(LoadPixel(At(i))));
    }
#endif
};

template <TexelTint Tint, typename Texels>
void BlendSpan(std::uint8_t* dst, const Texels& texels, int count, PixelColor tint, PixelColor add) {
#if defined(__SSE2__)
    const __m128i tintLanes = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
    const __m128i addLanes = _mm_set_epi16(0, add.b, add.g, add.r, 0, add.b, add.g, add.r);
    int i = 0;
    for (; i + 4 <= count; i += 4) BlendFour<Tint>(dst + i * 4, texels.Four(i), tintLanes, addLanes);
    if (const int rest = count - i; rest > 0) {
        // The last pixels go through a full group in scratch space; clear texels leave the rest as it was.
        alignas(16) std::uint8_t source[16] = {}, pixels[16] = {};
        for (int k = 0; k < rest; ++k) std::memcpy(source + k * 4, texels.At(i + k), 4);
        std::memcpy(pixels, dst + i * 4, static_cast<std::size_t>(rest) * 4);
        BlendFour<Tint>(pixels, _mm_load_si128(reinterpret_cast<const __m128i*>(source)), tintLanes, addLanes);
        std::memcpy(dst + i * 4, pixels, static_cast<std::size_t>(rest) * 4);
    }
#else
    for (int i = 0; i < count; ++i) BlendPixel(dst + i * 4, texels.At(i), tint, add);
#endif
}

/// count texels tinted, lit and blended over as many pixels.
template <typename Texels>
void BlendSpan(std::uint8_t* dst, const Texels& texels, int count, PixelColor tint, PixelColor add) {
    if (Adds(add)) BlendSpan<TexelTint::MultiplyAdd>(dst, texels, count, tint, add);
    else if (IsWhite(tint)) BlendSpan<TexelTint::None>(dst, texels, count, tint, add);
    else BlendSpan<TexelTint::Multiply>(dst, texels, count, tint, add);
}

/// One texel tinted, lit and blended over count pixels.
void BlendConstant(std::uint8_t* dst, const std::uint8_t* texel, int count, PixelColor tint, PixelColor add) {
    const std::uint8_t tinted[4] = {static_cast<std::uint8_t>(Lit(Div255(texel[0] * unsigned{tint.r}), add.r)),
                                    static_cast<std::uint8_t>(Lit(Div255(texel[1] * unsigned{tint.g}), add.g)),
                                    static_cast<std::uint8_t>(Lit(Div255(texel[2] * unsigned{tint.b}), add.b)),
                                    static_cast<std::uint8_t>(Div255(texel[3] * unsigned{tint.a}))};
    if (tinted[3] == 0) return;
    const std::uint32_t pixel = LoadPixel(tinted);
    if (tinted[3] == 255) {
        for (int i = 0; i < count; ++i) StorePixel(dst + i * 4, pixel);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i source = _mm_set1_epi32(static_cast<int>(pixel));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        std::uint8_t* out = dst + i * 4;
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const __m128i low =
            BlendTwo<TexelTint::None>(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero), zero, zero);
        const __m128i high =
            BlendTwo<TexelTint::None>(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero), zero, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) BlendPixel(dst + i * 4, tinted, PixelColor{}, NoAdd);
}

/// A solid colour blended over count pixels.
void FillSpan(std::uint8_t* dst, PixelColor color, int count) {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    const std::uint32_t pixel = LoadPixel(bytes);
    if (color.a == 0) return;
    if (color.a == 255) {
        for (int i = 0; i < count; ++i) StorePixel(dst + i * 4, pixel);
        return;
    }
    const unsigned a = color.a, inverse = 255 - a;
    const unsigned source[4] = {(color.r * a) >> 8, (color.g * a) >> 8, (color.b * a) >> 8, (255 * a) >> 8};
    int i = 0;
#if defined(__SSE2__)
    const __m128i sourceLanes = _mm_set_epi16(static_cast<short>(source[3]), static_cast<short>(source[2]),
                                              static_cast<short>(source[1]), static_cast<short>(source[0]),
                                              static_cast<short>(source[3]), static_cast<short>(source[2]),
                                              static_cast<short>(source[1]), static_cast<short>(source[0]));
    const __m128i inverseLanes = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        std::uint8_t* out = dst + i * 4;
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const auto blend = [&](__m128i lanes) {
            return _mm_add_epi16(sourceLanes, _mm_srli_epi16(_mm_mullo_epi16(lanes, inverseLanes), 8));
        };
        const __m128i low = blend(_mm_unpacklo_epi8(destination, zero)), high = blend(_mm_unpackhi_epi8(destination, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            dst[i * 4 + c] = static_cast<std::uint8_t>(source[c] + ((inverse * dst[i * 4 + c]) >> 8));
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

/// The texel SDL's software triangles show at pixel p of the span [p0, p1) whose edges carry texels
/// s0 and s1: pixel centres spread evenly from s0 to one texel short of s1, so that the texel at the
/// far edge gets less than its share.
int TexelAt(int p, int p0, int p1, int s0, int s1) {
    const long long span = s1 - s0;
    const long long centre = 2LL * (p - p0) + 1, width = 2LL * (p1 - p0);
    if (span > 0) return s0 + static_cast<int>(FloorDivide(centre * (span - 1), width));
    if (span < 0) return s0 - 1 + static_cast<int>(FloorDivide(centre * (span + 1), width));
    return s0;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(std::uint8_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch), clip_{0, 0, width, height} {}

void SoftwareCanvas::SetClip(std::optional<PixelBox> clip) { clip_ = clip.value_or(PixelBox{0, 0, width_, height_}); }

PixelBox SoftwareCanvas::Visible(int x0, int y0, int x1, int y1) const {
    const int left = std::max({x0, clip_.x, 0}), top = std::max({y0, clip_.y, 0});
    const int right = std::min({x1, clip_.x + clip_.width, width_}), bottom = std::min({y1, clip_.y + clip_.height, height_});
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SoftwareCanvas::Clear(PixelColor color) {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    const std::uint32_t pixel = LoadPixel(bytes);
    for (int x = 0; x < width_; ++x) StorePixel(pixels_ + x * 4, pixel);
    for (int y = 1; y < height_; ++y) std::memcpy(Row(y), pixels_, static_cast<std::size_t>(width_) * 4);
}

void SoftwareCanvas::Fill(float x0, float y0, float x1, float y1, PixelColor color) {
    if (!Drawable({x0, y0, x1, y1})) return;
    const PixelBox box = Visible(static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)),
                                 static_cast<int>(std::max(x0, x1)), static_cast<int>(std::max(y0, y1)));
    for (int y = box.y; y < box.y + box.height; ++y) FillSpan(Row(y) + box.x * 4, color, box.width);
}

void SoftwareCanvas::DrawStretched(const Texture& texture, const StretchedQuad& quad, PixelColor tint, PixelColor add) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() < static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4)
        return;
    if (!Drawable({quad.x0, quad.y0, quad.x1, quad.y1})) return;
    int x0 = static_cast<int>(quad.x0), x1 = static_cast<int>(quad.x1), s0 = quad.s0, s1 = quad.s1;
    int y0 = static_cast<int>(quad.y0), y1 = static_cast<int>(quad.y1), t0 = quad.t0, t1 = quad.t1;
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(s0, s1);
    }
    if (y0 > y1) {
        std::swap(y0, y1);
        std::swap(t0, t1);
    }
    const PixelBox box = Visible(x0, y0, x1, y1);
    if (box.width == 0 || box.height == 0) return;
    columns_.resize(static_cast<std::size_t>(box.width));
    bool oneColumn = true;
    for (int i = 0; i < box.width; ++i) {
        columns_[i] = std::clamp(TexelAt(box.x + i, x0, x1, s0, s1), 0, texture.width - 1);
        oneColumn = oneColumn && columns_[i] == columns_[0];
    }
    for (int y = box.y; y < box.y + box.height; ++y) {
        const int row = std::clamp(TexelAt(y, y0, y1, t0, t1), 0, texture.height - 1);
        const std::uint8_t* texels = texture.rgba.data() + static_cast<std::size_t>(row) * texture.width * 4;
        std::uint8_t* out = Row(y) + box.x * 4;
        if (oneColumn) {
            BlendConstant(out, texels + columns_[0] * 4, box.width, tint, add);
            continue;
        }
        BlendSpan(out, PickedTexels{texels, columns_.data()}, box.width, tint, add);
    }
}

void SoftwareCanvas::DrawAt(const Texture& texture, int x, int y, PixelColor tint, PixelColor add) {
    if (texture.rgba.size() < static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) return;
    const PixelBox box = Visible(x, y, x + texture.width, y + texture.height);
    for (int row = box.y; row < box.y + box.height; ++row) {
        const std::uint8_t* texels =
            texture.rgba.data() + (static_cast<std::size_t>(row - y) * texture.width + static_cast<std::size_t>(box.x - x)) * 4;
        BlendSpan(Row(row) + box.x * 4, PackedTexels{texels}, box.width, tint, add);
    }
}

}  // namespace engine
