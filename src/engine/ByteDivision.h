#pragma once
// Division by 255 of products of two bytes, as the blending of colours and coverage needs it.

namespace engine {

/// x / 255 rounded down, exact for every product of two bytes.
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace engine
