/*
 * Keeps the default language, the table of language codes and a preferences pointer in one shared
 * state. CurrentLanguage reads the stored choice and falls back to the default, while
 * SetCurrentLanguage accepts only codes in the table. Initialize and UsePreferences must therefore
 * run before a language can be set.
 */
#include "sdk/core/Language.h"

#include "engine/Preferences.h"
#include "sdk/core/Logger.h"
#include "sdk/storage/InvalidOperationException.h"

#include <algorithm>
#include <utility>

namespace Tessera::Localization {

namespace {

struct Settings {
    std::string defaultLanguageCode;
    Language::LanguageCodeMap languageCodeDict;
    engine::Preferences* preferences = nullptr;
};

Settings& LanguageState() {
    static Settings settings;
    return settings;
}

}  // namespace

void Language::Initialize(std::string defaultLangCode, LanguageCodeMap languageCodeDictionary) {
    LanguageState().defaultLanguageCode = std::move(defaultLangCode);
    LanguageState().languageCodeDict = std::move(languageCodeDictionary);
}

// Replaces the table only; the default code set earlier stays.
void Language::Initialize(LanguageCodeMap languageCodeDictionary) {
    LanguageState().languageCodeDict = std::move(languageCodeDictionary);
}

// The pointer is borrowed, not owned: the object must stay alive until Reset or another call here
// replaces it.
void Language::UsePreferences(engine::Preferences* preferences) { LanguageState().preferences = preferences; }

std::string Language::CurrentLanguage() {
    const Settings& settings = LanguageState();
    std::string stored = settings.preferences ? settings.preferences->GetString(CurrentLanguageKey) : std::string();
    return stored.empty() ? settings.defaultLanguageCode : stored;
}

void Language::SetCurrentLanguage(const std::string& code) {
    const std::vector<std::string> codes = LanguageCodeList();
    Settings& settings = LanguageState();
    // Both checks precede the write, so a refused code leaves the stored choice untouched. With an
    // empty table no code passes.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) throw InvalidOperationException("invalid language code.");
    if (!settings.preferences) throw InvalidOperationException("no preferences to keep the language in.");
    settings.preferences->SetString(CurrentLanguageKey, code);
    // A failed save is logged rather than thrown, so the caller is not told.
    if (auto saved = settings.preferences->Save(); !saved)
        Logger::Get<Language>()->Error(FormatArg(saved.Error()), {});
}

std::vector<std::string> Language::LanguageCodeList() {
    std::vector<std::string> codes;
    for (const auto& [key, code] : LanguageState().languageCodeDict)
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

// Also drops the preferences pointer, but does not erase the language stored there.
void Language::Reset() { LanguageState() = Settings{}; }

}  // namespace Tessera::Localization
