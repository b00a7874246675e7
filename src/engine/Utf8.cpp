/*
 * Converts between UTF-8 bytes and code points, and measures, cuts and searches text by code point
 * or 16-bit unit. Counting and cutting walk the text through DecodeOne, so they agree on where
 * each code point ends, malformed bytes included. Each decode moves on by at least one byte, which
 * is what ends the loops. The cutting functions return views into the caller's text, so its bytes
 * must outlive the result.
 */
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// Decodes one code point at `at` and advances past it (past one byte when malformed).
char32_t DecodeOne(std::string_view text, std::size_t& at) {
    // Reads without a bounds check, so the caller must make sure that `at` is below the text's
    // size.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; it exposes overlong forms, such as C0 80,
    // whose value 0 is below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++at;
        return Replacement;
    }
    // A sequence cut off by the end gives up one byte at a time: a final E2 82 decodes to two
    // replacements.
    if (at + length > text.size()) {
        ++at;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            ++at;
            return Replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // never regrows.
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) decoded.push_back(DecodeOne(text, at));
    return decoded;
}

char32_t NextCodepoint(std::string_view text, std::size_t& at) { return DecodeOne(text, at); }

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as the
    // replacement, EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.starts_with(mark)) text.remove_prefix(mark.size());
    return text;
}

std::size_t CountCodepoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) DecodeOne(text, at);
    return count;
}

std::string_view FirstCodepoints(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count && at < text.size(); ++i) DecodeOne(text, at);
    return text.substr(0, at);
}

// Walks from the start, because only a forward decode tells where a malformed run splits; `last`
// trails `at` by one code point. Empty text stays empty.
std::string_view DropLastCodepoint(std::string_view text) {
    std::size_t at = 0;
    std::size_t last = 0;
    while (at < text.size()) {
        last = at;
        DecodeOne(text, at);
    }
    return text.substr(0, last);
}

std::size_t CountUtf16Units(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) count += DecodeOne(text, at) > 0xFFFF ? 2 : 1;
    return count;
}

std::string_view FirstUtf16Units(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t units = 0; at < text.size();) {
        std::size_t next = at;
        units += DecodeOne(text, next) > 0xFFFF ? 2 : 1;
        // Tested before `at` moves, so a two-unit code point is kept whole or left out: with count
        // 1, a leading U+1F600 makes units 2 and the result is empty.
        if (units > count) break;
        at = next;
    }
    return text.substr(0, at);
}

std::size_t FindUtf16(std::string_view text, std::string_view needle, std::size_t from) {
    std::size_t start = FirstUtf16Units(text, from).size();
    // A prefix shorter than `from` means either that the text ended or that `from` splits a pair.
    // For U+1F600 followed by "a" and from 1, start is 0 and moves to byte 4.
    if (CountUtf16Units(text.substr(0, start)) < from) {
        if (start == text.size()) return std::string_view::npos;
        DecodeOne(text, start);  // `from` falls inside a two-unit code point: search after it
    }
    // The search runs on bytes; the hit is then counted in units from the start of the text, not
    // from `from`.
    const std::size_t found = text.find(needle, start);
    return found == std::string_view::npos ? found : CountUtf16Units(text.substr(0, found));
}

}  // namespace engine
