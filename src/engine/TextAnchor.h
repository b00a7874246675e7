#pragma once
// Where text or laid-out children sit in their rectangle: nine anchors.

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
/// 0 top, 0.5 middle, 1 bottom (measured downwards, as lines are laid out).
inline float AnchorFromTop(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }
/// The anchor for a serialised number; out-of-range numbers give UpperLeft.
inline TextAnchor TextAnchorFromInt(int value) {
    return value >= 0 && value <= 8 ? static_cast<TextAnchor>(value) : TextAnchor::UpperLeft;
}

}  // namespace engine
