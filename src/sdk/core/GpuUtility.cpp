/*
 * Maps a renderer name to a GPU family, using the OpenGL ES version where a family needs it or no
 * family matches. GetGpuKind branches on the platform first, then tests name prefixes in order,
 * and the first match decides. The helpers cut the texts at blanks and read numbers from the
 * pieces, throwing FormatException when a number is malformed.
 */
#include "sdk/core/GpuUtility.h"

#include "sdk/core/FormatException.h"
#include "sdk/core/Platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Tessera {

namespace {

// The pieces are views into the text, so the text must outlive them. Two blanks in a row yield an
// empty piece, and an empty text yields one empty piece.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t blank; (blank = text.find(' ', start)) != std::string_view::npos; start = blank + 1)
        pieces.push_back(text.substr(start, blank - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

/// The first piece holding neither word.
std::optional<std::string_view> FirstPieceWithout(std::string_view text, std::string_view a, std::string_view b) {
    for (std::string_view piece : SplitAtBlanks(text))
        if (piece.find(a) == std::string_view::npos && piece.find(b) == std::string_view::npos) return piece;
    return std::nullopt;
}

// Only the leading digit counts: "540" gives 5 and "3.2" gives 3. An empty piece throws.
int32_t FirstDigit(std::string_view piece) {
    if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front())))
        throw FormatException("Input string was not in a correct format.");
    return piece.front() - '0';
}

int32_t ParseDecimal(std::string_view digits) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character that is not a digit, so the end check is
    // what rejects "88T". A number too large for int32_t arrives as an error code.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw FormatException("Input string was not in a correct format.");
    return value;
}

// substr clamps its length, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

GpuKind GpuUtility::GetGpuKind(std::string_view name, std::string_view version) {
    if (name.empty()) return GpuKind::Unknown;
    if (Platform::IsIos()) {
        if (StartsWith(name, "PowerVR")) return GpuKind::ApplePowerVR;
        return StartsWith(name, "Apple A") ? GpuKind::Apple : GpuKind::Other;
    }
    if (!Platform::IsAndroid()) return GpuKind::Other;
    // Read ahead of the family tests, so a malformed version text throws even for families that do
    // not use the version.
    const int32_t es = GetOpenGlESVersion(version);
    if (StartsWith(name, "PowerVR")) return GpuKind::AndroidPowerVR;
    if (StartsWith(name, "Adreno")) {
        // "Adreno (TM) 330" skips two pieces and reads 3, giving Adreno3xxAndUnder, while 540
        // reads 5. A bare "Adreno" has no model piece and falls through to the version-based kinds
        // below.
        if (const auto model = FirstPieceWithout(name, "Adreno", "(TM)"))
            return FirstDigit(*model) < 4 ? GpuKind::Adreno3xxAndUnder : GpuKind::Adreno4xxAndOver;
    }
    if (StartsWith(name, "Mali")) {
        std::string kept(name);
        std::erase_if(kept, [](char c) { return c != 'T' && !std::isdigit(static_cast<unsigned char>(c)); });
        if (kept.empty()) return GpuKind::Mali;
        // The first kept character is skipped whatever it is: 'T880' reads 880, but '400' reads 0.
        const int32_t model = ParseDecimal(std::string_view(kept).substr(1));
        return model < 600 || es < 3 ? GpuKind::Mali : GpuKind::MaliOther;
    }
    if (name.find("Tegra") != std::string_view::npos) return es < 3 ? GpuKind::Tegra : GpuKind::TegraK1OrX1;
    // A version of 0, as returned when the text lacks "OpenGL", fails both tests and ends as
    // Other.
    if (es == 1 || es == 2) return GpuKind::OtherOpenGLES2xAndUnder;
    return es > 2 ? GpuKind::OtherOpenGLES3xAndOver : GpuKind::Other;
}

int32_t GpuUtility::GetOpenGlESVersion(std::string_view text) {
    if (text.find("OpenGL") == std::string_view::npos) return 0;
    const auto number = FirstPieceWithout(text, "OpenGL", "ES");
    // For "OpenGL ES 3.2" the first two pieces are skipped and "3.2" gives 3.
    return number ? FirstDigit(*number) : 0;
}

}  // namespace Tessera
