#pragma once
// The blend of a span of tinted texels over frame pixels, written once over a register of 16-bit lanes
// (L), so that each instruction set builds it in its own file: SSE2 in SoftwareCanvas.cpp, AVX2 in
// PixelSpansAvx2.cpp. For the software canvas only.
//
// The arithmetic is SDL's: texels are tinted and blended with divisions by 255 that round down; the
// additive colour of a lit texture, which SDL has no form of, comes after the tint. Every instruction
// set gives the same bytes.
//
// L gives: Reg; Pixels (pixels per register); Zero(); Set16(v); Set32(v); Repeat4(r, g, b, a) (16-bit
// lanes, one pixel's pattern repeated); Mullo, Mulhi (unsigned), Add, Sub, Min (16-bit lanes); Shift7,
// Shift8 (right by 7, by 8 in 16-bit lanes); Alpha (each pixel's alpha lane copied to its four lanes); Premultiplier
// (each pixel's alpha lane copied to its colour lanes, 255 in its own); UnpackLow, UnpackHigh (bytes to
// 16-bit lanes, the pixels of each half), Pack (back, saturating); AllClear, AllOpaque (the pixels'
// alpha bytes all 0, all 255); Load, Store (Pixels pixels, unaligned); LoadFirst, StoreFirst (the first
// count pixels, fewer than Pixels; the other lanes loaded as zero, not stored);
// Gather(row, rowTexels, columns) (the texels of Pixels columns of a row).

#include "engine/SoftwareCanvas.h"

#include <cstdint>
#include <cstring>

namespace engine::pixel_spans {

/// What texels go through before they are blended.
enum class TexelTint { None, Multiply, MultiplyAdd };

/// The span blends of one instruction set: count texels tinted as tint and add say, then blended over
/// as many pixels at dst. Packed texels lie side by side; picked ones are the texels of a row at the
/// given columns. Beside them, one colour over count pixels: a texel already tinted and lit (blended
/// as texels are), and a solid fill's colour (blended with shifts by 8, as SDL fills).
struct SpanBlender {
    void (*packed)(std::uint8_t* dst, const std::uint8_t* texels, int count, PixelColor tint, PixelColor add);
    void (*picked)(std::uint8_t* dst, const std::uint8_t* row, int rowTexels, const int* columns, int count,
                   PixelColor tint, PixelColor add);
    void (*constant)(std::uint8_t* dst, PixelColor texel, int count);
    void (*solid)(std::uint8_t* dst, PixelColor color, int count);
};

/// The spans every processor of the build's kind runs: SSE2 on x86-64, pixel by pixel elsewhere.
const SpanBlender& BaselineSpans();
/// The AVX2 spans when the build has them and the processor runs them; nullptr otherwise.
const SpanBlender* Avx2Spans();

/// x / 255 rounded down in each 16-bit lane: x * 0x8081 / 2^23, exact for every 16-bit x.
template <typename L>
[[gnu::always_inline]] inline typename L::Reg Div255(typename L::Reg x) {
    return L::Shift7(L::Mulhi(x, L::Set16(static_cast<std::int16_t>(0x8081))));
}

/// Pixels in 16-bit lanes, tinted as Tint says, blended over as many destination pixels. add's alpha
/// lanes are 0.
template <typename L, TexelTint Tint>
[[gnu::always_inline]] inline typename L::Reg BlendLanes(typename L::Reg source, typename L::Reg destination, typename L::Reg tint,
                           typename L::Reg add) {
    if constexpr (Tint != TexelTint::None) source = Div255<L>(L::Mullo(source, tint));
    if constexpr (Tint == TexelTint::MultiplyAdd) source = L::Min(L::Add(source, add), L::Set16(255));
    // The colour lanes are multiplied by alpha, the alpha lane by 255 (left as it is).
    const auto premultiplied = Div255<L>(L::Mullo(source, L::Premultiplier(source)));
    const auto inverse = L::Sub(L::Set16(255), L::Alpha(source));
    return L::Add(premultiplied, Div255<L>(L::Mullo(inverse, destination)));
}

/// A register of texels blended over the pixels at out; clear texels leave theirs as they are.
template <typename L, TexelTint Tint>
[[gnu::always_inline]] inline void BlendGroup(std::uint8_t* out, typename L::Reg source, typename L::Reg tint, typename L::Reg add) {
    if (L::AllClear(source)) return;
    if (Tint == TexelTint::None && L::AllOpaque(source)) {
        L::Store(out, source);
        return;
    }
    const auto destination = L::Load(out);
    const auto low = BlendLanes<L, Tint>(L::UnpackLow(source), L::UnpackLow(destination), tint, add);
    const auto high = BlendLanes<L, Tint>(L::UnpackHigh(source), L::UnpackHigh(destination), tint, add);
    L::Store(out, L::Pack(low, high));
}

/// Texels side by side, as in a row of a texture drawn one texel per pixel.
template <typename L>
struct PackedTexels {
    const std::uint8_t* first;
    const std::uint8_t* At(int i) const { return first + i * 4; }
    typename L::Reg Group(int i) const { return L::Load(At(i)); }
};

/// Texels picked from a texture row by column, as in a stretched texture.
template <typename L>
struct PickedTexels {
    const std::uint8_t* row;
    int rowTexels;
    const int* columns;
    const std::uint8_t* At(int i) const { return row + columns[i] * 4; }
    typename L::Reg Group(int i) const { return L::Gather(row, rowTexels, columns + i); }
};

template <typename L, TexelTint Tint, typename Texels>
void BlendSpan(std::uint8_t* dst, const Texels& texels, int count, PixelColor tint, PixelColor add) {
    const auto tintLanes = L::Repeat4(tint.r, tint.g, tint.b, tint.a);
    const auto addLanes = L::Repeat4(add.r, add.g, add.b, 0);
    int i = 0;
    for (; i + L::Pixels <= count; i += L::Pixels) BlendGroup<L, Tint>(dst + i * 4, texels.Group(i), tintLanes, addLanes);
    if (const int rest = count - i; rest > 0) {
        // The last pixels go through a full group in scratch space; clear texels leave the rest as it was.
        alignas(32) std::uint8_t source[L::Pixels * 4] = {};
        for (int k = 0; k < rest; ++k) std::memcpy(source + k * 4, texels.At(i + k), 4);
        const auto texelGroup = L::Load(source);
        if (L::AllClear(texelGroup)) return;
        const auto destination = L::LoadFirst(dst + i * 4, rest);
        const auto low = BlendLanes<L, Tint>(L::UnpackLow(texelGroup), L::UnpackLow(destination), tintLanes, addLanes);
        const auto high = BlendLanes<L, Tint>(L::UnpackHigh(texelGroup), L::UnpackHigh(destination), tintLanes, addLanes);
        L::StoreFirst(dst + i * 4, L::Pack(low, high), rest);
    }
}

/// count texels tinted, lit and blended over as many pixels.
template <typename L, typename Texels>
void BlendSpan(std::uint8_t* dst, const Texels& texels, int count, PixelColor tint, PixelColor add) {
    if (add.r != 0 || add.g != 0 || add.b != 0) BlendSpan<L, TexelTint::MultiplyAdd>(dst, texels, count, tint, add);
    else if (tint == PixelColor{}) BlendSpan<L, TexelTint::None>(dst, texels, count, tint, add);
    else BlendSpan<L, TexelTint::Multiply>(dst, texels, count, tint, add);
}

inline std::int32_t PixelBits(PixelColor color) {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    std::int32_t bits;
    std::memcpy(&bits, bytes, 4);
    return bits;
}

/// count pixels, a register at a time, each register's pixels given by blend(destination); the last
/// ones go through a register loaded and stored in part.
template <typename L, typename Blend>
[[gnu::always_inline]] inline void EachGroup(std::uint8_t* dst, int count, Blend&& blend) {
    int i = 0;
    for (; i + L::Pixels <= count; i += L::Pixels) L::Store(dst + i * 4, blend(L::Load(dst + i * 4)));
    if (const int rest = count - i; rest > 0) L::StoreFirst(dst + i * 4, blend(L::LoadFirst(dst + i * 4, rest)), rest);
}

/// One tinted texel over count pixels; opaque, it is copied, clear, it leaves them.
template <typename L>
void ConstantSpan(std::uint8_t* dst, PixelColor texel, int count) {
    if (texel.a == 0) return;
    const auto source = L::Set32(PixelBits(texel));
    if (texel.a == 255) return EachGroup<L>(dst, count, [&](typename L::Reg) { return source; });
    const auto unused = L::Zero();
    const auto low = L::UnpackLow(source), high = L::UnpackHigh(source);
    EachGroup<L>(dst, count, [&](typename L::Reg destination) {
        return L::Pack(BlendLanes<L, TexelTint::None>(low, L::UnpackLow(destination), unused, unused),
                       BlendLanes<L, TexelTint::None>(high, L::UnpackHigh(destination), unused, unused));
    });
}

/// A solid colour over count pixels: each channel becomes (c × a >> 8) + ((255 - a) × channel >> 8),
/// alpha counting as 255; opaque, it is copied.
template <typename L>
void SolidSpan(std::uint8_t* dst, PixelColor color, int count) {
    if (color.a == 0) return;
    if (color.a == 255) {
        const auto source = L::Set32(PixelBits(color));
        return EachGroup<L>(dst, count, [&](typename L::Reg) { return source; });
    }
    const unsigned a = color.a;
    const auto part = [a](unsigned channel) { return static_cast<short>((channel * a) >> 8); };
    const auto source = L::Repeat4(part(color.r), part(color.g), part(color.b), part(255));
    const auto inverse = L::Set16(static_cast<std::int16_t>(255 - a));
    const auto blend = [&](typename L::Reg lanes) { return L::Add(source, L::Shift8(L::Mullo(lanes, inverse))); };
    EachGroup<L>(dst, count, [&](typename L::Reg destination) {
        return L::Pack(blend(L::UnpackLow(destination)), blend(L::UnpackHigh(destination)));
    });
}

/// The spans of the instruction set L.
template <typename L>
SpanBlender SpansOf() {
    return {[](std::uint8_t* dst, const std::uint8_t* texels, int count, PixelColor tint, PixelColor add) {
                BlendSpan<L>(dst, PackedTexels<L>{texels}, count, tint, add);
            },
            [](std::uint8_t* dst, const std::uint8_t* row, int rowTexels, const int* columns, int count, PixelColor tint,
               PixelColor add) { BlendSpan<L>(dst, PickedTexels<L>{row, rowTexels, columns}, count, tint, add); },
            &ConstantSpan<L>, &SolidSpan<L>};
}

}  // namespace engine::pixel_spans
