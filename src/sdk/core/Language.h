#pragma once
// The application's current language code, kept in the engine's preferences and checked against a
// table of allowed codes. Main thread only.

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace Tessera::Localization {

class Language {
public:
    using LanguageCodeMap = tsl::ordered_map<std::string, std::string>;

    static constexpr const char* CurrentLanguageKey = "Tessera.Localization.Language.CurrentLanguage";

    static void Initialize(std::string defaultLangCode, LanguageCodeMap languageCodeDictionary);
    static void Initialize(LanguageCodeMap languageCodeDictionary);
    static void Initialize() {}

    /// Where the current code is stored; must outlive its use. Set once at start-up.
    static void UsePreferences(engine::Preferences* preferences);

    /// The stored code; the default code when none, or the empty text, is stored.
    static std::string CurrentLanguage();
    /// Stores the code and saves the preferences at once. Throws InvalidOperationException
    /// "invalid language code." for a code the table lacks, and when no preferences are set.
    static void SetCurrentLanguage(const std::string& code);
    /// The table's distinct values, first occurrences in the table's order.
    static std::vector<std::string> LanguageCodeList();

    /// Tests only.
    static void Reset();
};

}  // namespace Tessera::Localization
