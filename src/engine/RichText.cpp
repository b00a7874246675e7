/*
 * Turns label markup into styled runs by scanning for angle brackets and keeping a list of open
 * tags. Each understood tag changes that list, and the current style is then worked out afresh
 * from the base style and the whole list. Text goes through Append, which joins neighbours of
 * equal style, so rejected markup melts into the text around it.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Color, Size, Bold };

// Only the field that belongs to the kind has a meaning; the other keeps a filler value that
// StyleOf doesn't read.
struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0;
};

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<NamedColor, 22> NamedColors{{
    {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a},
    {"cyan", 0x00ffff}, {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080}, {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000}, {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff}, {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(std::uint32_t value, int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; }

std::string_view Unquote(std::string_view value) {
    // Both ends must be the same quote character, and a lone quote is too short to count as a
    // pair, so it stays.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquote(value);
    if (value.empty() || value.size() > 16) return std::nullopt;
    // from_chars reads a point as the decimal separator whatever the process locale says.
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number: 12px stops early and is refused. The finite check is
    // needed because from_chars also accepts inf and nan.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    // Clamping comes after the sign check, so 0.5 becomes 1 and 1000 becomes 256, but 0 and -3 are
    // refused.
    return std::clamp(size, RichText::MinSize, RichText::MaxSize);
}

// Names match exactly and in lower case. A known tag with a bad value gives nullopt, which makes
// Parse keep it as text.
std::optional<OpenTag> ParseOpenTag(std::string_view tag) {
    if (tag == "b") return OpenTag{TagKind::Bold, {}, 0};
    if (tag.starts_with("color=")) {
        if (auto color = RichText::ParseColor(Unquote(tag.substr(6)))) return OpenTag{TagKind::Color, *color, 0};
    } else if (tag.starts_with("size=")) {
        if (auto size = ParseSize(tag.substr(5))) return OpenTag{TagKind::Size, {}, *size};
    }
    return std::nullopt;
}

std::optional<TagKind> ParseCloseTag(std::string_view tag) {
    if (tag == "/b") return TagKind::Bold;
    if (tag == "/color") return TagKind::Color;
    if (tag == "/size") return TagKind::Size;
    return std::nullopt;
}

TextStyle StyleOf(const std::vector<OpenTag>& open, const TextStyle& base) {
    TextStyle style = base;
    for (const OpenTag& tag : open) {
        switch (tag.kind) {
        // The alpha is multiplied with the base alpha, not with that of an outer colour tag: a
        // base alpha of 0.5 under #FF000080 gives about 0.25, however deep the tag is nested.
        case TagKind::Color: style.color = {tag.color.r, tag.color.g, tag.color.b, tag.color.a * base.color.a}; break;
        case TagKind::Size: style.size = tag.size; break;
        case TagKind::Bold: style.bold = true; break;
        }
    }
    return style;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging here keeps adjacent runs different in style, even after a tag that changed nothing.
    if (!runs.empty() && runs.back().style == style) runs.back().text.append(text);
    else runs.push_back({std::string(text), style});
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t number = 0;
        for (char c : hex) {
            const int digit = HexDigit(c);
            if (digit < 0) return std::nullopt;
            // Eight digits fill the 32 bits exactly, so no digit is shifted out.
            number = number << 4 | static_cast<std::uint32_t>(digit);
        }
        // Six digits get an opaque alpha: FF8000 becomes FF8000FF, read as red 1, green about 0.5,
        // blue 0 and alpha 1.
        if (hex.size() == 6) number = number << 8 | 0xFF;
        return Color{Channel(number, 24), Channel(number, 16), Channel(number, 8), Channel(number, 0)};
    }
    for (const NamedColor& named : NamedColors)
        if (named.name == value) return Color{Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1};
    return std::nullopt;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, const TextStyle& base, std::vector<TagSpan>* tags) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextStyle style = base;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t lt = markup.find('<', at);
        // When no bracket is left, the count is huge and substr cuts it at the end of the markup.
        Append(runs, markup.substr(at, lt - at), style);
        if (lt == std::string_view::npos) break;
        const std::size_t gt = markup.find('>', lt + 1);
        const std::size_t nextLt = markup.find('<', lt + 1);
        // Another opening bracket before the closing one means that this one starts no tag. In "a
        // < b" followed by a real tag, only the first bracket becomes text and the tag is still
        // found.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            Append(runs, "<", style);
            at = lt + 1;
            continue;
        }
        const std::string_view tag = markup.substr(lt + 1, gt - lt - 1);
        bool understood = false;
        if (auto opened = ParseOpenTag(tag)) {
            open.push_back(*opened);
            understood = true;
        } else if (auto closed = ParseCloseTag(tag)) {
            auto found = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.kind == *closed; });
            if (found != open.rend()) {
                // A reverse iterator's base lies one element further on, so the step by one yields
                // the found tag itself.
                open.erase(std::next(found).base());
                understood = true;
            }
        }
        if (understood) {
            if (tags) tags->push_back({lt, gt + 1});
            // Recomputing from the remaining tags brings back outer values: closing size 30 inside
            // size 20 returns to 20, and bold stays on if only the colour was closed.
            style = StyleOf(open, base);
            at = gt + 1;
        } else {
            Append(runs, "<", style);
            at = lt + 1;
        }
    }
    return runs;
}

}  // namespace engine
