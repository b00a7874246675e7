#include "browser-service/JapaneseLineBreaks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace browserservice {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint Next(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) return {lead, 1};
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return {value, length};
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF9F) || (c >= 0xFFE0 && c <= 0xFFEE);
}

/// Never at the start of a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．・：；？！ー～〜」』）】〕〉》｝］ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ";
    return closing.find(c) != std::u32string_view::npos;
}

/// Never at the end of a line.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view opening = U"「『（【〔〈《｛［";
    return opening.find(c) != std::u32string_view::npos;
}

}  // namespace

void JapaneseLineBreaks::Split(std::string_view text, const Piece& onWord, const Piece& onSpace) {
    enum class Last { Nothing, Other, Breakable, Opening };
    std::string word;
    Last last = Last::Nothing;
    const auto flush = [&] {
        if (!word.empty()) onWord(word.c_str());
        word.clear();
    };
    while (!text.empty()) {
        const CodePoint c = Next(text);
        const std::string_view bytes = text.substr(0, c.length);
        text.remove_prefix(c.length);
        if (IsSpace(c.value)) {
            flush();
            onSpace(std::string(bytes).c_str());
            last = Last::Nothing;
            continue;
        }
        if (IsJapanese(c.value) && IsClosing(c.value)) {
            word += bytes;
            last = Last::Breakable;
            continue;
        }
        if (IsJapanese(c.value)) {
            if (last != Last::Opening) flush();
            last = IsOpening(c.value) ? Last::Opening : Last::Breakable;
        } else {
            if (last == Last::Breakable) flush();
            last = Last::Other;
        }
        word += bytes;
    }
    flush();
}

}  // namespace browserservice
