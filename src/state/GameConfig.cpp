/*
 * Reads the settings file into one checked value, makes it the process-wide configuration and
 * answers the getters from it. Load parses the JSON, ParseSettings tests the settings it knows and
 * stops at the first fault, and only a complete result replaces what Current() holds; then the SDK
 * is given an object that reads the same state. The persistent and cache paths live in statics of
 * their own, which Load leaves alone. Nothing here locks this state, so Load,
 * SetPersistentDataPath and Reset must not run while another thread reads it.
 */
#include "state/GameConfig.h"

#include "sdk/accounts/Base64.h"
#include "state/ConfiguredAccountSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

namespace {

// The initial values double as the defaults of optional settings: a key absent from the file keeps
// what stands here. An empty text means absent to the getters' callers.
struct Settings {
    std::string scheme = "https";
    std::string host;
    int32_t port = 443;
    std::string publicKey;
    std::string zipPassword;
    std::string battleBackupFileAesKey;
    std::string battleBackupFileAesIv;
    std::string orvikIdUrlScheme;
    std::string orvikIdCliendId;
    std::string orvikIdEndpointUrl;
    std::array<std::string, GameConfig::MAX_ACHIEVEMENT_COUNT + 1> achievementIds;
    std::string publicKeyAndroid;
    std::string downloadMovieUrl;
    std::string extraCaFile;
    Tessera::Web::BrowserServiceSettings browserService;
    std::string googleMarcket;
    std::string appleMarcket;
    std::string officialSite;
    std::string store;
    std::string supportMailAddress;
};

// The getters hand out references into this one object. It is assigned to but never replaced, so a
// held reference stays valid while its text changes with the next Load or Reset.
Settings& Current() {
    static Settings settings;
    return settings;
}

std::string& PersistentPath() {
    static std::string path;
    return path;
}

std::string& CachePath() {
    // The same value SetPersistentDataPath would build from an empty path.
    static std::string path = "/data/";
    return path;
}

// Static because the SDK is handed its address, which must stay valid after Load returns.
const ConfiguredAccountSettings& AccountSettingsOfConfig() {
    static const ConfiguredAccountSettings settings;
    return settings;
}

// Plain range tests keep the answer independent of the locale. An empty text passes, so ReadText
// refuses that case first.
bool IsAsciiAlnum(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

/// The XML key-value form of a 2048-bit RSA public key with the exponent 65537.
bool IsRsaKeyValue(std::string_view text) {
    constexpr std::string_view Head = "<RSAKeyValue><Modulus>";
    constexpr std::string_view Tail = "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
    // The head takes 22 characters and the tail 49, which leaves 344 of the 415 for the modulus.
    // Testing the size first also keeps the subtraction below from wrapping around on a short
    // text.
    if (text.size() != GameConfig::PublicKeyLength || !text.starts_with(Head) || !text.ends_with(Tail)) return false;
    const auto modulus =
        Tessera::Accounts::Base64::Decode(text.substr(Head.size(), text.size() - Head.size() - Tail.size()));
    // 344 Base64 characters with two of padding hold 256 bytes. The top bit of the first byte must
    // be set, or the number would be shorter than 2048 bits.
    return modulus && modulus->size() == 256 && (modulus->front() & 0x80) != 0;
}

/// One "@" between a local part and a domain, in printable ASCII without blanks and without the
/// characters that would end or extend the address of a "mailto:" link.
bool IsMailAddress(std::string_view text) {
    const auto at = text.find('@');
    // "a@b" passes, while "@b", "a@" and a text without the sign fail here.
    if (at == 0 || at == std::string_view::npos || at + 1 == text.size()) return false;
    if (text.find('@', at + 1) != std::string_view::npos) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        // Bytes from 0x80 up fail whether char is signed or not: as negative values they are below
        // the blank, as positive ones above 0x7f.
        return c > ' ' && c < 0x7f && std::string_view("?&#%/\\\"<>").find(c) == std::string_view::npos;
    });
}

/// The Base64 of the DER form of a 2048-bit RSA public key with the exponent 65537.
bool IsDerPublicKey(std::string_view text) {
    const auto der = Tessera::Accounts::Base64::Decode(text);
    // 294 bytes are 98 groups of three, which Base64 writes as 98 times 4, or 392 characters
    // without padding.
    return text.size() == GameConfig::PublicKeyAndroidLength && der && der->size() == 294;
}

// Messages name the setting only: the values are secrets.
engine::Result<std::string> ReadText(const nlohmann::json& json, const char* name, size_t length = 0) {
    const auto it = json.find(name);
    // The type test has to come before get_ref, which throws when the value is not text.
    if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return engine::Fail(std::string("settings: '") + name + "' is missing or not text");
    const std::string& text = it->get_ref<const std::string&>();
    // Length 0 accepts any non-empty text; another length demands exactly that many letters and
    // digits.
    if (length != 0 && (text.size() != length || !IsAsciiAlnum(text)))
        return engine::Fail(std::string("settings: '") + name + "' must be " + std::to_string(length) +
                            " ASCII letters and digits");
    return text;
}

engine::Result<Tessera::Web::BrowserServiceSettings> ParseBrowserService(const nlohmann::json& json) {
    constexpr const char* Shape =
        "settings: 'browserService' must hold a \"program\" path, a \"script\" path and ports \"portMin\" to "
        "\"portMax\" (1 to 65535)";
    Tessera::Web::BrowserServiceSettings service;
    if (!json.is_object()) return engine::Fail(Shape);
    const auto program = json.find("program");
    const auto script = json.find("script");
    // The program is required, while the script may be absent but must be text when given.
    if (program == json.end() || !program->is_string() || program->get_ref<const std::string&>().empty() ||
        (script != json.end() && !script->is_string()))
        return engine::Fail(Shape);
    service.program = *program;
    if (script != json.end()) service.script = *script;
    // An absent port keeps the default of BrowserServiceSettings. The pointers lead into the local
    // service, so the loop fills both ports with one range check.
    for (auto [key, port] : {std::pair{"portMin", &service.portMin}, std::pair{"portMax", &service.portMax}}) {
        const auto value = json.find(key);
        if (value == json.end()) continue;
        if (!value->is_number_integer() || *value < 1 || *value > 65535) return engine::Fail(Shape);
        *port = *value;
    }
    // Compared only after the loop, because one end may come from the file and the other from the
    // default.
    if (service.portMin > service.portMax) return engine::Fail(Shape);
    return service;
}

// Fills a local value and returns it only when every check has passed, so a caller never sees a
// half-read configuration. Keys that are not looked up here are ignored.
engine::Result<Settings> ParseSettings(const nlohmann::json& json) {
    if (!json.is_object()) return engine::Fail("settings: not a JSON object");
    Settings settings;
    if (const auto scheme = json.find("scheme"); scheme != json.end()) {
        if (!scheme->is_string() || (*scheme != "http" && *scheme != "https"))
            return engine::Fail("settings: 'scheme' must be \"http\" or \"https\"");
        settings.scheme = *scheme;
    }
    if (const auto port = json.find("port"); port != json.end()) {
        if (!port->is_number_integer() || *port < 1 || *port > 65535)
            return engine::Fail("settings: 'port' must be a number from 1 to 65535");
        settings.port = *port;
    }
    struct TextSetting { const char* name; std::string Settings::*field; size_t length; };
    // Every row is a required setting, since ReadText fails on a missing one. A new required text
    // needs a field in Settings and a row here; the third column is its exact length, or 0 for no
    // fixed length.
    static constexpr TextSetting texts[] = {
        {"host", &Settings::host, 0},
        {"publicKey", &Settings::publicKey, 0},
        {"zipPassword", &Settings::zipPassword, 32},
        {"battleBackupFileAesKey", &Settings::battleBackupFileAesKey, 32},
        {"battleBackupFileAesIv", &Settings::battleBackupFileAesIv, 16},
        {"orvikIdUrlScheme", &Settings::orvikIdUrlScheme, 0},
        {"orvikIdCliendId", &Settings::orvikIdCliendId, 0},
        {"orvikIdEndpointUrl", &Settings::orvikIdEndpointUrl, 0},
        {"PublicKeyAndroid", &Settings::publicKeyAndroid, 0},
        {"supportMailAddress", &Settings::supportMailAddress, 0},
    };
    for (const TextSetting& text : texts) {
        auto value = ReadText(json, text.name, text.length);
        if (!value) return engine::Fail(value.Error());
        // Member access binds tighter than the pointer-to-member operator, so text.field is read
        // first and then picks the field of settings.
        settings.*text.field = std::move(*value);
    }
    // The form checks follow the loop because they need the texts already read; their messages
    // give the expected length and not the value.
    if (!IsRsaKeyValue(settings.publicKey))
        return engine::Fail("settings: 'publicKey' must be a 2048-bit RSA public key in XML key-value form of " +
                            std::to_string(GameConfig::PublicKeyLength) + " characters");
    if (!IsDerPublicKey(settings.publicKeyAndroid))
        return engine::Fail("settings: 'PublicKeyAndroid' must be the Base64 of a 2048-bit RSA public key, " +
                            std::to_string(GameConfig::PublicKeyAndroidLength) + " characters");
    if (!IsMailAddress(settings.supportMailAddress))
        return engine::Fail("settings: 'supportMailAddress' must be one mail address (local part, \"@\", domain)");
    if (const auto movie = json.find("downloadMovieUrl"); movie != json.end()) {
        if (!movie->is_string() || !movie->get_ref<const std::string&>().starts_with("https://"))
            return engine::Fail("settings: 'downloadMovieUrl' must be an https URL");
        settings.downloadMovieUrl = *movie;
    }
    if (const auto ca = json.find("extraCaFile"); ca != json.end()) {
        if (!ca->is_string()) return engine::Fail("settings: 'extraCaFile' must be text");
        settings.extraCaFile = *ca;
    }
    if (const auto service = json.find("browserService"); service != json.end()) {
        auto parsed = ParseBrowserService(*service);
        if (!parsed) return engine::Fail(parsed.Error());
        settings.browserService = std::move(*parsed);
    }
    struct LinkSetting { const char* name; std::string Settings::*field; };
    static constexpr LinkSetting links[] = {
        {"googleMarcket", &Settings::googleMarcket},
        {"appleMarcket", &Settings::appleMarcket},
        {"officialSite", &Settings::officialSite},
    };
    // Links are optional, and only the "://" is looked for, so schemes other than https pass as
    // well.
    for (const LinkSetting& link : links) {
        const auto value = json.find(link.name);
        if (value == json.end()) continue;
        if (!value->is_string() || value->get_ref<const std::string&>().find("://") == std::string::npos)
            return engine::Fail(std::string("settings: '") + link.name + "' must be a link (text with \"://\")");
        settings.*link.field = *value;
    }
    // An absent key leaves the store empty, which is a meaning of its own and differs from both
    // accepted names.
    if (const auto store = json.find("store"); store != json.end()) {
        if (!store->is_string() || (*store != GameConfig::DevelopmentStore && *store != GameConfig::StandInStore))
            return engine::Fail("settings: 'store' must be \"development\" or \"standin\"");
        settings.store = *store;
    }
    const auto ids = json.find("AchievementIds");
    // The list itself is required and must have exactly 22 entries, though a single entry may be
    // an empty text. The number in the message is written out by hand and has to follow
    // MAX_ACHIEVEMENT_COUNT.
    if (ids == json.end() || !ids->is_array() || ids->size() != GameConfig::MAX_ACHIEVEMENT_COUNT ||
        !std::all_of(ids->begin(), ids->end(), [](const nlohmann::json& id) { return id.is_string(); }))
        return engine::Fail("settings: 'AchievementIds' must be a list of 22 texts");
    // Shifts the list by one: element 0 goes to entry 1 and element 21 to entry 22, the last of
    // the 23. Entry 0 stays empty, so the server's numbers index the array directly.
    for (size_t i = 0; i < ids->size(); ++i) settings.achievementIds[i + 1] = (*ids)[i];
    return settings;
}

}  // namespace

engine::Result<void> GameConfig::Load(const std::filesystem::path& settingsFile) {
    std::ifstream in(settingsFile, std::ios::binary);
    if (!in) return engine::Fail("settings: cannot read " + settingsFile.string());
    // With exceptions off, malformed input yields a discarded value, which the next line turns
    // into an ordinary failure.
    const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return engine::Fail("settings: " + settingsFile.string() + " is not JSON");
    auto settings = ParseSettings(json);
    if (!settings) return engine::Fail(settings.Error());
    // The old settings are replaced as a whole: an optional key the new file lacks returns to its
    // default instead of keeping the earlier value.
    Current() = std::move(*settings);
    // Installed after the assignment, so the SDK finds the new values from its first question on.
    Tessera::Accounts::AccountSettings::Install(&AccountSettingsOfConfig());
    return {};
}

std::filesystem::path GameConfig::DefaultSettingsFile(const std::filesystem::path& executableDir) {
    return executableDir / SettingsFileName;
}

void GameConfig::SetPersistentDataPath(const std::string& persistentDataPath) {
    // Both paths are set together to keep them in step. They are joined as plain text, so "/app"
    // gives "/app/data/".
    PersistentPath() = persistentDataPath;
    CachePath() = persistentDataPath + "/data/";
}

// Restores all three statics and withdraws the settings object from the SDK, so that one test's
// configuration does not reach the next.
void GameConfig::Reset() {
    Current() = Settings{};
    PersistentPath().clear();
    CachePath() = "/data/";
    Tessera::Accounts::AccountSettings::Install(nullptr);
}

const std::string& GameConfig::Scheme() { return Current().scheme; }
const std::string& GameConfig::Host() { return Current().host; }
int32_t GameConfig::Port() { return Current().port; }
const std::string& GameConfig::PublicKey() { return Current().publicKey; }
const std::string& GameConfig::DataDownloadScheme() {
    static const std::string value = "https";
    return value;
}
const std::string& GameConfig::PlatformGameServiceUserId() {
    static const std::string value = "player";
    return value;
}
const std::string& GameConfig::PersistentDataPath() { return PersistentPath(); }
const std::string& GameConfig::GameCachePath() { return CachePath(); }
// Returned by value because the text may be composed on the spot. The fallback is always https and
// uses the host alone; the scheme and port settings play no part in it.
std::string GameConfig::DownloadMovieUrl() {
    const Settings& settings = Current();
    return settings.downloadMovieUrl.empty() ? "https://" + settings.host + "/movie/DLmovie-004.usm"
                                             : settings.downloadMovieUrl;
}
const std::string& GameConfig::GoogleMarcket() { return Current().googleMarcket; }
const std::string& GameConfig::AppleMarcket() { return Current().appleMarcket; }
const std::string& GameConfig::OfficialSite() { return Current().officialSite; }
const std::string& GameConfig::Store() { return Current().store; }
const std::string& GameConfig::SupportMailAddress() { return Current().supportMailAddress; }
const std::string& GameConfig::ExtraCaFile() { return Current().extraCaFile; }
const Tessera::Web::BrowserServiceSettings& GameConfig::BrowserService() { return Current().browserService; }
const std::string& GameConfig::ZipPassword() { return Current().zipPassword; }
const std::string& GameConfig::BattleBackupFileNameKey() {
    static const std::string value = "battle_backup_file_name";
    return value;
}
const std::string& GameConfig::BattleBackupFileSizeKey() {
    static const std::string value = "battle_backup_file_size";
    return value;
}
const std::string& GameConfig::BattleBackupFileAesKey() { return Current().battleBackupFileAesKey; }
const std::string& GameConfig::BattleBackupFileAesIv() { return Current().battleBackupFileAesIv; }
const std::string& GameConfig::OrvikIdUrlScheme() { return Current().orvikIdUrlScheme; }
const std::string& GameConfig::OrvikIdCliendId() { return Current().orvikIdCliendId; }
const std::string& GameConfig::OrvikIdEndpointUrl() { return Current().orvikIdEndpointUrl; }
const std::string& GameConfig::OneLinkDomain() {
    static const std::string value = "quillhaven.example.invalid";
    return value;
}
const std::array<std::string, GameConfig::MAX_ACHIEVEMENT_COUNT + 1>& GameConfig::AchievementIds() {
    return Current().achievementIds;
}
const std::string& GameConfig::PublicKeyAndroid() { return Current().publicKeyAndroid; }

std::string GameConfig::GetBaseUrl() {
    static const std::map<std::string, int32_t> defaultPorts{{"http", 80}, {"https", 443}};
    const Settings& settings = Current();
    // The lookup cannot fail for loaded settings, because ParseSettings admits just these two
    // schemes.
    const int32_t defaultPort = defaultPorts.at(settings.scheme);
    // With https, port 443 adds nothing, while port 8443 adds ":8443" after the host.
    const std::string port = settings.port == defaultPort ? "" : ":" + std::to_string(settings.port);
    return settings.scheme + "://" + settings.host + port + "/";
}
