/*
 * Cuts a UTF-8 text into elements and judges each one as emoji or not. Elements walks the source
 * once from the left and hands out views into it, so the source must outlive them. Both public
 * functions loop over Next until Done and ask IsEmoji, which goes by the element's byte length
 * first and then looks up its first character in the sorted table.
 */
#include "sdk/core/EmojiExtensions.h"

#include "sdk/storage/ArgumentException.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace Tessera {

namespace {

using Range = std::pair<char32_t, char32_t>;

// The symbols of the Basic Multilingual Plane taken for emoji, with the joiner, the keycap, the
// variation selectors and the replacement character. Every character beyond that plane is four
// bytes long in UTF-8 and so an emoji by length alone.
constexpr std::array<Range, 89> EmojiList{{
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x200D, 0x200D}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x20E3, 0x20E3},
    {0x2122, 0x2122}, {0x2139, 0x2139}, {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328},
    {0x23CF, 0x23CF}, {0x23E9, 0x23F3}, {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6},
    {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x2604}, {0x260E, 0x260E}, {0x2611, 0x2611}, {0x2614, 0x2615},
    {0x2618, 0x2618}, {0x261D, 0x261D}, {0x2620, 0x2620}, {0x2622, 0x2623}, {0x2626, 0x2626}, {0x262A, 0x262A},
    {0x262E, 0x262F}, {0x2638, 0x263A}, {0x2648, 0x2653}, {0x2660, 0x2660}, {0x2663, 0x2663}, {0x2665, 0x2666},
    {0x2668, 0x2668}, {0x267B, 0x267B}, {0x267F, 0x267F}, {0x2692, 0x2694}, {0x2696, 0x2697}, {0x2699, 0x2699},
    {0x269B, 0x269C}, {0x26A0, 0x26A1}, {0x26AA, 0x26AB}, {0x26B0, 0x26B1}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5},
    {0x26C8, 0x26C8}, {0x26CE, 0x26CF}, {0x26D1, 0x26D1}, {0x26D3, 0x26D4}, {0x26E9, 0x26EA}, {0x26F0, 0x26F5},
    {0x26F7, 0x26FA}, {0x26FD, 0x26FD}, {0x2702, 0x2702}, {0x2705, 0x2705}, {0x2708, 0x270D}, {0x270F, 0x270F},
    {0x2712, 0x2712}, {0x2714, 0x2714}, {0x2716, 0x2716}, {0x271D, 0x271D}, {0x2721, 0x2721}, {0x2728, 0x2728},
    {0x2733, 0x2734}, {0x2744, 0x2744}, {0x2747, 0x2747}, {0x274C, 0x274C}, {0x274E, 0x274E}, {0x2753, 0x2755},
    {0x2757, 0x2757}, {0x2763, 0x2764}, {0x2795, 0x2797}, {0x27A1, 0x27A1}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030},
    {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0xFE00, 0xFE0F}, {0xFFFD, 0xFFFD},
}};

// Looks at the last range that starts at or before c, the only one that can hold it; this needs
// the table sorted and free of overlaps. U+2196 lands on 2194 to 2199 and is found; U+21A0 lands
// on the same range, lies past its end and is not.
bool InEmojiList(char32_t c) {
    const auto after = std::upper_bound(EmojiList.begin(), EmojiList.end(), c,
                                        [](char32_t value, const Range& range) { return value < range.first; });
    return after != EmojiList.begin() && c <= std::prev(after)->second;
}

// Takes in nonspacing, enclosing and spacing marks, so the variation selectors and the keycap
// U+20E3 join the character before them.
bool CombiningMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

struct Element {
    std::string_view text;
    char32_t first;
};

/// Cuts a UTF-8 text into elements, from the left.
class Elements {
public:
    explicit Elements(std::string_view source) : source_(source) {}

    bool Done() const { return offset_ >= source_.size(); }

    // Must not be called once Done, as decoding needs at least one byte left.
    Element Next() {
        const std::size_t start = offset_;
        const char32_t first = Decode();
        // A supplementary character and a mark standing first are elements of their own.
        if (first <= 0xFFFF && !CombiningMark(first)) {
            while (!Done()) {
                const std::size_t before = offset_;
                const auto next = TryDecode();
                if (!next || !CombiningMark(*next)) {
                    // A bad sequence ends the element and fails when it is cut as the next one.
                    offset_ = before;
                    break;
                }
            }
        }
        return {source_.substr(start, offset_ - start), first};
    }

private:
    // Moves the offset past a bad sequence too, which is why Next puts it back before it ends the
    // element.
    std::optional<char32_t> TryDecode() {
        UChar32 c = 0;
        int32_t at = static_cast<int32_t>(offset_);
        U8_NEXT(source_.data(), at, static_cast<int32_t>(source_.size()), c);
        offset_ = static_cast<std::size_t>(at);
        if (c < 0) return std::nullopt;
        return static_cast<char32_t>(c);
    }

    char32_t Decode() {
        const auto c = TryDecode();
        if (!c) throw ArgumentException("The text is not valid UTF-8.", "source");
        return *c;
    }

    std::string_view source_;
    std::size_t offset_ = 0;
};

// The digit 1 with U+FE0F and U+20E3 is one element of 1 + 3 + 3 = 7 bytes, so it counts by length
// although the digit is not in the table. The joiner U+200D is no mark: it stands as an element of
// its own and is found in the table.
bool IsEmoji(const Element& element) { return element.text.size() > 3 || InEmojiList(element.first); }

}  // namespace

bool EmojiExtensions::HasEmoji(std::string_view source) {
    for (Elements elements(source); !elements.Done();)
        if (IsEmoji(elements.Next())) return true;
    return false;
}

std::string EmojiExtensions::RejectEmoji(std::string_view source) {
    std::string kept;
    // Elements are only dropped, never added, so one reservation covers the result.
    kept.reserve(source.size());
    for (Elements elements(source); !elements.Done();) {
        const Element element = elements.Next();
        if (!IsEmoji(element)) kept.append(element.text);
    }
    return kept;
}

}  // namespace Tessera
