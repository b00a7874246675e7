/*
 * Works out the user's locale and time zone from environment variables, then, for the zone, from
 * two places under /etc. Each lookup goes through Environment, which reports an unset variable and
 * an empty one alike, so both fall through to the next source. LocaleFromEnvironment hands the
 * first usable value to ParseLocaleName, and both public lookups end in a fixed default instead of
 * an error.
 */
#include "platform/SystemLocale.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char above 127 may be.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

bool AllLetters(std::string_view text) {
    // Empty text counts as not letters, so an absent language leads to en_US and an absent country
    // to an empty one.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The view points into the environment's own storage, so it must be used before that variable is
// changed.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

/// The zone name inside a zoneinfo path, or the text itself.
std::string ZoneName(std::string_view text) {
    constexpr std::string_view folder = "zoneinfo/";
    // "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo", while a plain "Asia/Tokyo" passes
    // through unchanged.
    if (auto at = text.find(folder); at != std::string_view::npos) text.remove_prefix(at + folder.size());
    return std::string(text);
}

std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c); };
    // base() points just past the last character that is not blank. Text of blanks alone is erased
    // whole here, and the second erase then has nothing to do.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    return text;
}

}  // namespace

Locale ParseLocaleName(std::string_view name) {
    // The encoding and modifier go first, so "C.UTF-8" is compared below as "C". Without either
    // mark find_first_of gives npos and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const auto separator = name.find('_');
    const std::string_view language = name.substr(0, separator);
    const std::string_view country =
        separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    if (!AllLetters(language) || name == "C" || name == "POSIX") return {"en", "US"};
    // A country that is not all letters is dropped but its language kept: "es_419" gives "es" with
    // no country.
    return {engine::AsciiLower(language), AllLetters(country) ? Upper(country) : std::string()};
}

Locale LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto value = Environment(variable); !value.empty()) return ParseLocaleName(value);
    return ParseLocaleName("");
}

std::string TimeZoneFromSystem() {
    std::string_view tz = Environment("TZ");
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    if (!tz.empty()) return ZoneName(tz);

    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && !Trimmed(line).empty()) return Trimmed(line);

    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    // A link that points outside a zoneinfo folder names no zone, so it falls through to "UTC".
    if (!error && target.string().find("zoneinfo/") != std::string::npos) return ZoneName(target.string());
    return "UTC";
}

}  // namespace platform
