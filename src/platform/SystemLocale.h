#pragma once
// The desktop's locale and time zone, read from the environment as the C library would.

#include <string>
#include <string_view>

namespace platform {

struct Locale {
    std::string language;  // "ja"
    std::string country;   // "JP"; may be empty
    /// "ja_JP", or the language alone without a country.
    std::string Identifier() const { return country.empty() ? language : language + "_" + country; }
};

/// A POSIX locale name such as "ja_JP.UTF-8@euro". "C", "POSIX" and names without a language give
/// en_US, the locale a phone without a choice reports.
Locale ParseLocaleName(std::string_view name);
/// The message locale: LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
Locale LocaleFromEnvironment();
/// TZ (without a leading ':' or zoneinfo folder), else /etc/timezone, else the zone /etc/localtime
/// links to, else "UTC".
std::string TimeZoneFromSystem();

}  // namespace platform
