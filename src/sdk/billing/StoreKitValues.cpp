#include "sdk/billing/StoreKitValues.h"

#include "sdk/core/ILogger.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Tessera::Billing::StoreKitValues {

namespace {

/// The decimal type's limits: 28 digits after the point, magnitudes below 2^96.
constexpr std::size_t MaxScale = 28;
constexpr double DecimalLimit = 79228162514264337593543950336.0;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

/// Sign, whole digits and fraction digits as decimal text: no leading zeros, no point without a
/// fraction, no sign on zero.
std::string Joined(bool negative, std::string_view whole, std::string_view fraction) {
    const std::size_t firstDigit = whole.find_first_not_of('0');
    std::string text(firstDigit == std::string_view::npos ? std::string_view("0") : whole.substr(firstDigit));
    if (!fraction.empty()) text += "." + std::string(fraction);
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + text : text;
}

/// Adds one to the last digit of a digit string; true when it carried out of the first.
bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

std::optional<std::string> DecimalOfDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= DecimalLimit) return std::nullopt;
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.14e", value);  // 15 significant digits
    const std::string_view text(scientific);
    const bool negative = text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::string mantissa = std::string(1, text[first]) + std::string(text.substr(first + 2, 14));
    const int exponent = std::atoi(scientific + text.find('e') + 1);
    // The digits with the point placed, as whole and fraction digits.
    std::string whole, fraction;
    if (exponent < 0) {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (static_cast<std::size_t>(exponent) >= mantissa.size() - 1) {
        whole = mantissa + std::string(static_cast<std::size_t>(exponent) - (mantissa.size() - 1), '0');
    } else {
        whole = mantissa.substr(0, static_cast<std::size_t>(exponent) + 1);
        fraction = mantissa.substr(static_cast<std::size_t>(exponent) + 1);
    }
    if (fraction.size() > MaxScale) {
        const bool roundUp = fraction[MaxScale] >= '5';
        fraction.resize(MaxScale);
        if (roundUp && Increment(fraction) && Increment(whole)) whole.insert(whole.begin(), '1');
    }
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return Joined(negative, whole, fraction);
}

std::optional<std::string> DecimalOfText(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const std::size_t significant = whole.size() - std::min(whole.size(), whole.find_first_not_of('0'));
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!AllDigits(whole) || !AllDigits(fraction) || significant > MaxScale || fraction.size() > MaxScale)
        return std::nullopt;
    return Joined(negative, whole, fraction);
}

std::optional<int64_t> IntegerOf(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        const double rounded = std::nearbyint(value.get<double>());
        if (!std::isfinite(rounded) || rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<int64_t>(rounded);
    }
    if (value.is_string()) {
        std::string_view text = Trimmed(value.get_ref<const std::string&>());
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace

bool Has(const StoreKitMap& map, const char* key) { return map.find(key) != map.end(); }

std::string Text(const StoreKitMap& map, const char* key, ILogger& log) {
    const auto found = map.find(key);
    if (found == map.end()) return {};
    if (found->second.is_string()) return found->second.get<std::string>();
    log.Warn("'{0}' is not text: read as empty", key);
    return {};
}

int64_t Integer(const StoreKitMap& map, const char* key, int64_t min, int64_t max, ILogger& log) {
    const auto found = map.find(key);
    if (found == map.end()) return 0;
    const std::optional<int64_t> number = IntegerOf(found->second);
    if (number && *number >= min && *number <= max) return *number;
    log.Warn("'{0}' is not an integer of its range: read as 0", key);
    return 0;
}

std::optional<std::string> Decimal(const nlohmann::json& value) {
    if (value.is_null()) return "0";
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) return DecimalOfDouble(value.get<double>());
    if (value.is_string()) return DecimalOfText(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace Tessera::Billing::StoreKitValues
