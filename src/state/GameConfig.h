#pragma once
// The client's configuration: fixed values and the deployment settings read from the settings file.

#include "engine/Result.h"
#include "sdk/core/BrowserServiceSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class GameConfig {
public:
    static constexpr const char* SettingsFileName = "settings.json";

    /// Reads the settings file and installs its account settings for the SDK. A failure leaves the
    /// configuration as it was; its message names the setting, never a value.
    static engine::Result<void> Load(const std::filesystem::path& settingsFile);
    /// The settings file installed beside the executable in executableDir.
    static std::filesystem::path DefaultSettingsFile(const std::filesystem::path& executableDir);
    /// The cache folder becomes persistentDataPath followed by "/data/".
    static void SetPersistentDataPath(const std::string& persistentDataPath);
    /// Tests only: forgets the settings and restores the SDK's development account settings.
    static void Reset();

    static const std::string& Scheme();
    static const std::string& Host();
    static int32_t Port();
    /// The game server's 2048-bit RSA public key in XML key-value form.
    static const std::string& PublicKey();
    static constexpr std::size_t PublicKeyLength = 415;
    static const std::string& DataDownloadScheme();
    static const std::string& PlatformGameServiceUserId();
    /// The folder SetPersistentDataPath was given; empty until then.
    static const std::string& PersistentDataPath();
    static const std::string& GameCachePath();
    /// A PEM file of authorities trusted besides the system's (a development server's own); empty
    /// when the setting "extraCaFile" is absent.
    static const std::string& ExtraCaFile();
    /// The desktop web view's browser service: the setting "browserService" ("program", "script",
    /// "portMin", "portMax"); without it the program is empty. The folders are left empty.
    static const Tessera::Web::BrowserServiceSettings& BrowserService();
    static const std::string& ZipPassword();
    static const std::string& BattleBackupFileNameKey();
    static const std::string& BattleBackupFileSizeKey();
    static const std::string& BattleBackupFileAesKey();
    static const std::string& BattleBackupFileAesIv();
    static const std::string& OrvikIdUrlScheme();
    static const std::string& OrvikIdCliendId();
    static const std::string& OrvikIdEndpointUrl();
    static const std::string& OneLinkDomain();
    /// DOWNLOAD_MOVIE_URL: the opening movie of the first download, always https. The setting
    /// "downloadMovieUrl", else the movie "DLmovie-004.usm" on the configured host.
    static std::string DownloadMovieUrl();
    /// The application's pages in the Android store and the other platform's store, and its web
    /// site: the settings "googleMarcket", "appleMarcket" and "officialSite"; empty when absent.
    static const std::string& GoogleMarcket();
    static const std::string& AppleMarcket();
    static const std::string& OfficialSite();
    /// The setting "store": DevelopmentStore (the development store, which answers by itself),
    /// StandInStore (the platform's store through the stand-in plug-in of the desktop), or empty
    /// when absent (the platform's own store).
    static const std::string& Store();
    static constexpr const char* DevelopmentStore = "development";
    static constexpr const char* StandInStore = "standin";
    /// Where the contact popup's mails go: the setting "supportMailAddress".
    static const std::string& SupportMailAddress();

    static constexpr bool AchivementEnable = true;
    static constexpr int32_t MAX_ACHIEVEMENT_COUNT = 22;
    /// Entry 0 is empty; entry n is the game service's id of the achievement the server numbers n.
    static const std::array<std::string, MAX_ACHIEVEMENT_COUNT + 1>& AchievementIds();
    /// The store's licence key: the Base64 of a DER-encoded 2048-bit RSA public key.
    static const std::string& PublicKeyAndroid();
    static constexpr std::size_t PublicKeyAndroidLength = 392;

    /// scheme + "://" + host + (":" + port unless it is the scheme's default) + "/". Throws
    /// std::out_of_range for a scheme other than "http" and "https".
    static std::string GetBaseUrl();
};
