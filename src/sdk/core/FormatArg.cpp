/*
 * Turns the value held by a FormatArg into text, plain or under a specifier. ToString answers for
 * absent, text, bool and rendered values at once; for numbers it parses the specifier and then
 * branches by the stored type. FormatInteger keeps D, X and plain G in exact integer digits and
 * passes other kinds on as double to FormatFloating. The padding and grouping helpers expect bare
 * digits, so their callers add the sign afterwards.
 */
#include "sdk/core/FormatArg.h"

#include "sdk/core/FormatException.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace Tessera {

namespace {

const char* const InvalidSpecifier = "Format specifier was invalid.";

std::string Digits(uint64_t magnitude) { return std::to_string(magnitude); }

std::string PadLeft(std::string digits, std::size_t width, char fill = '0') {
    if (digits.size() < width) digits.insert(0, width - digits.size(), fill);
    return digits;
}

/// Inserts "," between groups of three digits of the integer part of an unsigned fixed-point text.
std::string Grouped(const std::string& fixed) {
    const std::size_t point = fixed.find('.');
    const std::size_t integerLength = point == std::string::npos ? fixed.size() : point;
    std::string out;
    for (std::size_t i = 0; i < integerLength; ++i) {
        // Counts the digits still to come: 1234567 gets commas before 234 and 567. A leading minus
        // would be counted as a digit and turn -123 into "-,123", so callers pass the magnitude.
        if (i > 0 && (integerLength - i) % 3 == 0) out += ',';
        out += fixed[i];
    }
    return out + fixed.substr(integerLength);
}

std::string Printf(const char* pattern, int precision, double value) {
    char buffer[512];
    // The count returned leaves out the closing zero. A count that reaches the buffer size means
    // the text was cut, so it is printed again into a string of that length plus one.
    const int written = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (written < 0) return {};
    if (static_cast<std::size_t>(written) < sizeof buffer) return buffer;
    std::string big(static_cast<std::size_t>(written) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern, precision, value);
    big.resize(static_cast<std::size_t>(written));
    return big;
}

/// printf's "E+05" becomes the SDK's "E+005": at least three exponent digits.
std::string WidenExponent(std::string text) {
    const std::size_t e = text.find_first_of("Ee");
    if (e == std::string::npos || e + 2 > text.size()) return text;
    const std::size_t digitsAt = e + 2;
    const std::size_t count = text.size() - digitsAt;
    if (count < 3) text.insert(digitsAt, 3 - count, '0');
    return text;
}

/// The shortest text that reads back as the same double: fixed notation for exponents from -5 to 14,
/// otherwise "d.dddE+XX".
std::string Shortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    // 0.00001234 has exponent -5 and stays in fixed notation; 1e15 becomes "1E+15" and 0.000001
    // becomes "1E-06".
    if (exponent >= -5 && exponent < 15) {
        const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, fixed.ptr);
    }
    std::string mantissa = scientific.substr(0, e);
    const std::string sign = exponent < 0 ? "-" : "+";
    return mantissa + "E" + sign + PadLeft(std::to_string(std::abs(exponent)), 2);
}

struct Specifier {
    char kind = 0;
    // -1 means that no digits followed the letter; the formatters then apply their own default.
    int precision = -1;
};

Specifier ParseSpecifier(std::string_view format) {
    Specifier specifier;
    if (format.empty()) return specifier;
    const char kind = format[0];
    // One letter and at most two more characters pass: "N2" gives kind N and precision 2, while a
    // pattern such as "0.00" throws.
    if (!std::isalpha(static_cast<unsigned char>(kind)) || format.size() > 3) throw FormatException(InvalidSpecifier);
    specifier.kind = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
    if (format.size() > 1) {
        int precision = 0;
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        if (error != std::errc() || end != format.data() + format.size()) throw FormatException(InvalidSpecifier);
        specifier.precision = precision;
    }
    return specifier;
}

std::string Signed(bool negative, std::string magnitude) { return negative ? "-" + magnitude : magnitude; }

std::string FormatFloating(double value, Specifier specifier, bool fromInteger) {
    const int precision = specifier.precision;
    switch (specifier.kind) {
    case 'F': return Printf("%.*f", precision < 0 ? 2 : precision, value);
    case 'N': {
        std::string fixed = Printf("%.*f", precision < 0 ? 2 : precision, std::fabs(value));
        // The sign is kept only if a nonzero digit survives rounding: under N2, -0.001 gives
        // "0.00" and -0.006 gives "-0.01".
        const bool negative = std::signbit(value) && fixed.find_first_not_of("0.") != std::string::npos;
        return Signed(negative, Grouped(fixed));
    }
    case 'E': return WidenExponent(Printf("%.*E", precision < 0 ? 6 : precision, value));
    case 'P': {
        std::string fixed = Printf("%.*f", precision < 0 ? 2 : precision, std::fabs(value * 100));
        const bool negative = std::signbit(value) && fixed.find_first_not_of("0.") != std::string::npos;
        return Signed(negative, Grouped(fixed)) + " %";
    }
    case 'G':
        if (precision <= 0) return fromInteger ? Printf("%.*f", 0, value) : Shortest(value);
        // Here the precision counts significant digits: 1234.5 under G3 gives "1.23E+03".
        return Printf("%.*G", precision, value);
    default: throw FormatException(InvalidSpecifier);
    }
}

std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, Specifier specifier) {
    switch (specifier.kind) {
    // Raising the precision to 0 matters: the unset -1 would become a huge width as an unsigned
    // size. -42 under D5 gives "-00042", the sign standing outside the padding.
    case 'D': return Signed(negative, PadLeft(Digits(magnitude), static_cast<std::size_t>(std::max(specifier.precision, 0))));
    case 'X': {
        char buffer[32];
        // Hex shows the two's complement bits of the 64-bit value, so -1 prints as sixteen F
        // digits even if it came from a narrower type.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
        return PadLeft(std::string(buffer, end), static_cast<std::size_t>(std::max(specifier.precision, 0)));
    }
    case 'G':
        if (specifier.precision <= 0) return Signed(negative, Digits(magnitude));
        [[fallthrough]];
    default: {
        // Negated after the conversion, since the unsigned magnitude would wrap.
        const double value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
        return FormatFloating(value, specifier, true);
    }
    }
}

}  // namespace

std::string FormatArg::ToString() const {
    return ToString({});
}

std::string FormatArg::ToString(std::string_view format) const {
    // These numbers are the positions of the types in the header's variant and must move with
    // them. Positions 2 to 4 are the numbers and go on below; the others return before the
    // specifier is read, so a malformed one does not throw for them.
    switch (value_.index()) {
    case 0: return {};
    case 1: return std::get<1>(value_);
    case 5: return std::get<5>(value_) ? "True" : "False";
    case 6: return std::get<6>(value_).text;
    default: break;
    }
    const Specifier specifier = ParseSpecifier(format);
    // Taken from the original text, because ParseSpecifier turns the letter into upper case.
    const bool lowerHex = !format.empty() && format[0] == 'x';
    std::string text;
    if (const auto* number = std::get_if<int64_t>(&value_)) {
        const bool negative = *number < 0;
        // Subtracting as unsigned also holds for the lowest int64_t, whose magnitude 2^63 has no
        // signed counterpart.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(*number) : static_cast<uint64_t>(*number);
        text = specifier.kind == 0 ? Signed(negative, Digits(magnitude))
                                   : FormatInteger(negative, magnitude, static_cast<uint64_t>(*number), specifier);
    } else if (const auto* unsignedNumber = std::get_if<uint64_t>(&value_)) {
        text = specifier.kind == 0 ? Digits(*unsignedNumber) : FormatInteger(false, *unsignedNumber, *unsignedNumber, specifier);
    } else {
        const double value = std::get<double>(value_);
        if (specifier.kind == 'D' || specifier.kind == 'X') throw FormatException(InvalidSpecifier);
        text = specifier.kind == 0 ? Shortest(value) : FormatFloating(value, specifier, false);
    }
    if (specifier.kind == 'X') {
        for (char& c : text) c = static_cast<char>(lowerHex ? std::tolower(static_cast<unsigned char>(c))
                                                            : std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace Tessera
