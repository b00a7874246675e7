#pragma once
// The rich-text markup of labels: <color=…>, <size=N> and <b>, parsed into styled runs.

#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    Color color;
    float size = 14;
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Bytes [begin, end) of the markup that a tag took.
struct TagSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const TagSpan&, const TagSpan&) = default;
};

class RichText {
public:
    /// Sizes a <size> tag may set; larger or smaller values are clamped, as labels come from outside.
    static constexpr float MinSize = 1;
    static constexpr float MaxSize = 256;

    /// Splits markup into runs of one style each (adjacent runs differ in style). A tag that is not
    /// understood, a closing tag without an open tag of its kind, or a "<" without ">" stays plain
    /// text. A closing tag closes the latest open tag of its kind; tags left open run to the end.
    /// A colour tag replaces the base colour's RGB and multiplies its alpha with its own. The places of
    /// the understood tags go to `tags` when given, in markup order.
    static std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base,
                                      std::vector<TagSpan>* tags = nullptr);
    /// The runs of text taken literally, without markup.
    static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);

    /// "#RRGGBB", "#RRGGBBAA" or a colour name such as "red" or "orange"; nullopt otherwise.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
