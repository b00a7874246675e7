#pragma once
// Lines and glyph positions of styled text in a rectangle: wrapping, line breaks and alignment.

#include "engine/RichText.h"
#include "engine/TextAnchor.h"

#include <cstddef>
#include <vector>

namespace engine {

struct PlacedGlyph {
    char32_t codepoint;
    float x;         ///< from the line's left edge
    float advance;
    std::size_t run; ///< index into the laid-out runs
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float x = 0;        ///< left edge of the line, from the rectangle's left edge
    float top = 0;      ///< from the rectangle's top edge, downwards
    float width = 0;
    float height = 0;
    float baseline = 0; ///< from the line's top
};

/// Glyph advances follow the default font's cells: East Asian wide characters take one em, the
/// rest half an em. The default font is fixed-pitch, so for it this is exact; for other fonts it is
/// the estimate that preferred sizes and the drawing share.
class TextLayout {
public:
    /// Share of a line's height above the baseline.
    static constexpr float Ascent = 0.88f;

    /// wrapWidth <= 0 never wraps; lines break at "\n" in any case.
    static TextLayout Build(std::vector<TextRun> runs, float wrapWidth, float lineSpacing);
    static float Advance(char32_t codepoint, float size);
    static bool IsWide(char32_t codepoint);
    /// Characters that take room but draw nothing (controls, blanks, the ideographic space).
    static bool IsBlank(char32_t codepoint) { return codepoint <= 0x20 || codepoint == 0x3000; }

    /// Places the lines in a rectangle of that size by the anchor.
    void Align(float rectWidth, float rectHeight, TextAnchor anchor);

    const std::vector<TextRun>& Runs() const { return runs_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    /// The widest line and the sum of line heights.
    float Width() const;
    float Height() const;

private:
    std::vector<TextRun> runs_;
    std::vector<TextLine> lines_;
};

}  // namespace engine
