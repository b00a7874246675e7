/*
 * Breaks styled runs of UTF-8 text into lines of placed glyphs. Widths come from the character
 * class and the font size alone, without asking a font. Build feeds each character to a
 * LineBuilder, which closes a line at a line break or when the wrap width is exceeded; Align then
 * moves the finished lines within a rectangle. Glyphs refer to their run by index, so the layout
 * keeps the runs alongside the lines.
 */
#include "engine/TextLayout.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Both ends are included. The table below must stay sorted and free of overlaps, because IsWide
// searches it by halving.
struct Range {
    char32_t first, last;
};

// Wide and fullwidth characters, and the ambiguous ones that Japanese fonts draw a full cell wide.
constexpr Range WideRanges[] = {
    {0x00A2, 0x00A3}, {0x00A5, 0x00A5}, {0x00A7, 0x00A8}, {0x00AC, 0x00AC}, {0x00B0, 0x00B1},
    {0x00B4, 0x00B4}, {0x00B6, 0x00B6}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x0391, 0x03C9},
    {0x0401, 0x0451}, {0x1100, 0x115F}, {0x2010, 0x2010}, {0x2014, 0x2016}, {0x2018, 0x2019},
    {0x201C, 0x201D}, {0x2020, 0x2021}, {0x2025, 0x2026},
    {0x2030, 0x2030}, {0x2032, 0x2033}, {0x203B, 0x203B}, {0x2103, 0x2103}, {0x2116, 0x2116},
    {0x2121, 0x2122}, {0x212B, 0x212B}, {0x2160, 0x217F}, {0x2190, 0x21FF}, {0x2200, 0x22FF},
    {0x2300, 0x23FF}, {0x2460, 0x24FF}, {0x2500, 0x257F}, {0x25A0, 0x25FF}, {0x2600, 0x26FF},
    {0x2700, 0x27BF}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x20000, 0x3FFFD},
};

// Characters a line must not start with, and ones it must not end with.
constexpr std::u32string_view NoLineStart =
    U"、。，．・：；？！ー）」』】〕〉》｝〟’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥)]},.!?:;";
constexpr std::u32string_view NoLineEnd = U"（「『【〔〈《｛〝‘“([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Blanks allow a break on either side. Two narrow characters do not, which keeps Latin words and
// numbers whole. If at least one is wide, the two lists decide: 日|本 may break, but 日|。 and 「|日 may
// not.
bool BreakAllowed(char32_t before, char32_t after) {
    if (IsSpace(after)) return true;
    if (IsSpace(before)) return true;
    if (!TextLayout::IsWide(before) && !TextLayout::IsWide(after)) return false;
    return NoLineStart.find(after) == std::u32string_view::npos && NoLineEnd.find(before) == std::u32string_view::npos;
}

// Builds the lines from top to bottom, with current_ as the open one. It holds a reference to the
// runs, which must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing)
        : runs_(runs), wrapWidth_(wrapWidth), lineSpacing_(lineSpacing) {}

    void Add(char32_t c, std::size_t run) {
        // Carriage returns leave no glyph, so "\r\n" counts as one line break.
        if (c == U'\r') return;
        if (c == U'\n') {
            Finish(run);
            return;
        }
        const float advance = TextLayout::Advance(c, runs_[run].style.size);
        current_.glyphs.push_back({c, current_.width, advance, run});
        current_.width += advance;
        // The glyph is added first and the overflow handled afterwards. A single glyph wider than
        // the limit stays, so every wrapped line holds something; a width of 0 or less turns
        // wrapping off.
        if (wrapWidth_ > 0 && current_.width > wrapWidth_ && current_.glyphs.size() > 1) Wrap(run);
    }

    // Closes the open line even if it is empty, so text that ends in a line break gets a last
    // blank line. The lines are moved out, so this is called once, at the end.
    std::vector<TextLine> Take(std::size_t lastRun) {
        Finish(lastRun);
        return std::move(lines_);
    }

private:
    // Splits the open line at the last allowed break and carries the rest over. At size 10 and
    // width 20, "ab cd" reaches 25 with the d; the break falls before the c, the first line
    // becomes "ab" with its blank dropped, and "cd" starts anew at x 0.
    void Wrap(std::size_t run) {
        auto& glyphs = current_.glyphs;
        // Used when no break is allowed anywhere: the word is cut before the glyph that
        // overflowed.
        std::size_t split = glyphs.size() - 1;
        for (std::size_t k = glyphs.size() - 1; k >= 1; --k) {
            if (BreakAllowed(glyphs[k - 1].codepoint, glyphs[k].codepoint)) {
                split = k;
                break;
            }
        }
        std::vector<PlacedGlyph> rest(glyphs.begin() + static_cast<std::ptrdiff_t>(split), glyphs.end());
        glyphs.resize(split);
        while (glyphs.size() > 1 && IsSpace(glyphs.back().codepoint)) glyphs.pop_back();
        // Also resets current_, so the carried glyphs below are placed from x 0.
        Finish(run);
        // Blanks at the break do not indent the new line. If nothing but blanks is carried over,
        // it starts empty.
        auto first = std::find_if(rest.begin(), rest.end(), [](const PlacedGlyph& g) { return !IsSpace(g.codepoint); });
        for (auto it = first; it != rest.end(); ++it) {
            it->x = current_.width;
            current_.width += it->advance;
            current_.glyphs.push_back(*it);
        }
    }

    // The largest glyph size sets the line's height; an empty line takes the size of the given
    // run.
    void Finish(std::size_t run) {
        float size = runs_.empty() ? 0 : runs_[run].style.size;
        if (!current_.glyphs.empty()) {
            size = 0;
            for (const PlacedGlyph& g : current_.glyphs) size = std::max(size, runs_[g.run].style.size);
            // Recomputed from the last glyph, because Wrap may have removed glyphs since the width
            // was summed.
            current_.width = current_.glyphs.back().x + current_.glyphs.back().advance;
        } else {
            current_.width = 0;
        }
        current_.height = size * lineSpacing_;
        current_.baseline = size * TextLayout::Ascent;
        current_.top = top_;
        top_ += current_.height;
        lines_.push_back(std::move(current_));
        current_ = {};
    }

    const std::vector<TextRun>& runs_;
    float wrapWidth_;
    float lineSpacing_;
    TextLine current_;
    std::vector<TextLine> lines_;
    float top_ = 0;
};

}  // namespace

bool TextLayout::IsWide(char32_t c) {
    if (c < 0xA2) return false;
    // Finds the first range that ends at or after c, so c is wide if that range also starts at or
    // before it. For 0xA4 this is the range 0xA5, which starts too late, so 0xA4 is narrow.
    const auto found = std::lower_bound(std::begin(WideRanges), std::end(WideRanges), c,
                                        [](const Range& r, char32_t value) { return r.last < value; });
    return found != std::end(WideRanges) && found->first <= c;
}

// At size 14, A advances 7, あ 14 and a tab 28; other control characters take no room.
float TextLayout::Advance(char32_t c, float size) {
    if (c < 0x20 && c != U'\t') return 0;
    if (c == U'\t') return size * 2;
    return IsWide(c) ? size : size * 0.5f;
}

// The runs are moved into the layout first, so the builder refers to their final place. No runs
// give no lines, which also keeps size() - 1 below from wrapping.
TextLayout TextLayout::Build(std::vector<TextRun> runs, float wrapWidth, float lineSpacing) {
    TextLayout layout;
    layout.runs_ = std::move(runs);
    if (layout.runs_.empty()) return layout;
    LineBuilder builder(layout.runs_, wrapWidth, lineSpacing);
    for (std::size_t run = 0; run < layout.runs_.size(); ++run)
        for (char32_t c : DecodeUtf8(layout.runs_[run].text)) builder.Add(c, run);
    layout.lines_ = builder.Take(layout.runs_.size() - 1);
    return layout;
}

// Sets positions from scratch, so it may be repeated with another rectangle or anchor. Text 40
// high in a rectangle of 100 starts at 0, 30 or 60 for upper, middle or lower; text larger than
// the rectangle gets negative offsets unless anchored to the upper or left edge.
void TextLayout::Align(float rectWidth, float rectHeight, TextAnchor anchor) {
    const float offset = (rectHeight - Height()) * AnchorFromTop(anchor);
    float top = offset;
    for (TextLine& line : lines_) {
        line.x = (rectWidth - line.width) * AnchorX(anchor);
        line.top = top;
        top += line.height;
    }
}

float TextLayout::Width() const {
    float width = 0;
    for (const TextLine& line : lines_) width = std::max(width, line.width);
    return width;
}

// Sums the heights instead of using the tops, so the result is the same before and after Align.
float TextLayout::Height() const {
    float height = 0;
    for (const TextLine& line : lines_) height += line.height;
    return height;
}

}  // namespace engine
