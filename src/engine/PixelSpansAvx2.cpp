// The spans of PixelSpans.h eight pixels a register, for processors with AVX2. Only the functions
// between the target pragmas are built for AVX2, so that nothing this file shares with the rest of the
// build needs it, and they run only once the processor said it has AVX2.

#include "engine/SoftwareCanvas.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#if defined(__clang__)
// Clang's intrinsics carry their own targets; the attribute reaches only what follows them.
#include <immintrin.h>
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#include <immintrin.h>
#endif

#include "engine/PixelSpans.h"

namespace engine::pixel_spans {
namespace {

struct Avx2Lanes {
    using Reg = __m256i;
    static constexpr int Pixels = 8;
    static Reg Zero() { return _mm256_setzero_si256(); }
    static Reg Set16(std::int16_t value) { return _mm256_set1_epi16(value); }
    static Reg Set32(std::int32_t value) { return _mm256_set1_epi32(value); }
    static Reg Repeat4(short r, short g, short b, short a) {
        return _mm256_set_epi16(a, b, g, r, a, b, g, r, a, b, g, r, a, b, g, r);
    }
    static Reg Mullo(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
    static Reg Mulhi(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
    static Reg Add(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg Min(Reg a, Reg b) { return _mm256_min_epi16(a, b); }
    static Reg Shift7(Reg a) { return _mm256_srli_epi16(a, 7); }
    static Reg Shift8(Reg a) { return _mm256_srli_epi16(a, 8); }
    // One byte shuffle each: the alpha lane's low byte to the lanes' low bytes, zeros (index bit 7) or
    // 255 elsewhere.
    static Reg Alpha(Reg a) {
        return _mm256_shuffle_epi8(a, _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1, 6, -1, 6,
                                                       -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1));
    }
    static Reg Premultiplier(Reg a) {
        const Reg colours = _mm256_shuffle_epi8(a, _mm256_setr_epi8(6, -1, 6, -1, 6, -1, -1, -1, 14, -1, 14, -1, 14, -1, -1, -1,
                                                                    6, -1, 6, -1, 6, -1, -1, -1, 14, -1, 14, -1, 14, -1, -1, -1));
        return _mm256_or_si256(colours, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
    }
    // Each 128-bit half unpacks and packs its own four pixels, so that the pixels keep their order.
    static Reg UnpackLow(Reg a) { return _mm256_unpacklo_epi8(a, _mm256_setzero_si256()); }
    static Reg UnpackHigh(Reg a) { return _mm256_unpackhi_epi8(a, _mm256_setzero_si256()); }
    static Reg Pack(Reg low, Reg high) { return _mm256_packus_epi16(low, high); }
    static Reg AlphaBytes() { return _mm256_set1_epi32(static_cast<std::int32_t>(0xFF000000u)); }
    static bool AllClear(Reg a) { return _mm256_testz_si256(a, AlphaBytes()); }
    static bool AllOpaque(Reg a) { return _mm256_testc_si256(a, AlphaBytes()); }
    static Reg Load(const std::uint8_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }
    static void Store(std::uint8_t* at, Reg value) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), value); }
    /// The lanes of the first count pixels.
    static Reg FirstLanes(int count) {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static Reg LoadFirst(const std::uint8_t* at, int count) {
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), FirstLanes(count));
    }
    static void StoreFirst(std::uint8_t* at, Reg value, int count) {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(at), FirstLanes(count), value);
    }
    /// Columns within 16 texels from the first (as a stretched row's are) come from one or two loads of
    /// the row, put in place by permutes; others load one by one, which beats the gather instruction on
    /// the processors at hand.
    static Reg Gather(const std::uint8_t* row, int rowTexels, const int* columns) {
        const int first = columns[0];
        if (first + 8 <= rowTexels) {
            const Reg indices = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns)),
                                                 _mm256_set1_epi32(first));
            const Reg near = _mm256_permutevar8x32_epi32(Load(row + first * 4), indices);
            if (_mm256_testz_si256(indices, _mm256_set1_epi32(~7))) return near;
            if (first + 16 <= rowTexels && _mm256_testz_si256(indices, _mm256_set1_epi32(~15))) {
                const Reg far = _mm256_permutevar8x32_epi32(Load(row + (first + 8) * 4), indices);
                return _mm256_blendv_epi8(near, far, _mm256_cmpgt_epi32(indices, _mm256_set1_epi32(7)));
            }
        }
        const auto texel = [&](int i) {
            std::int32_t value;
            std::memcpy(&value, row + columns[i] * 4, 4);
            return value;
        };
        return _mm256_setr_epi32(texel(0), texel(1), texel(2), texel(3), texel(4), texel(5), texel(6), texel(7));
    }
};

void BlendPackedAvx2(std::uint8_t* dst, const std::uint8_t* texels, int count, PixelColor tint, PixelColor add) {
    BlendSpan<Avx2Lanes>(dst, PackedTexels<Avx2Lanes>{texels}, count, tint, add);
}

void BlendPickedAvx2(std::uint8_t* dst, const std::uint8_t* row, int rowTexels, const int* columns, int count,
                     PixelColor tint, PixelColor add) {
    BlendSpan<Avx2Lanes>(dst, PickedTexels<Avx2Lanes>{row, rowTexels, columns}, count, tint, add);
}

void ConstantAvx2(std::uint8_t* dst, PixelColor texel, int count) { ConstantSpan<Avx2Lanes>(dst, texel, count); }

void SolidAvx2(std::uint8_t* dst, PixelColor color, int count) { SolidSpan<Avx2Lanes>(dst, color, count); }

}  // namespace
}  // namespace engine::pixel_spans

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace engine::pixel_spans {

// Built for any processor: it asks before anything built for AVX2 runs.
const SpanBlender* Avx2Spans() {
    static const SpanBlender spans{&BlendPackedAvx2, &BlendPickedAvx2, &ConstantAvx2, &SolidAvx2};
    return __builtin_cpu_supports("avx2") ? &spans : nullptr;
}

}  // namespace engine::pixel_spans
#else
#include "engine/PixelSpans.h"

namespace engine::pixel_spans {

const SpanBlender* Avx2Spans() { return nullptr; }

}  // namespace engine::pixel_spans
#endif
