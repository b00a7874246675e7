/*
 * Checks how a JSON settings file becomes the game's static configuration. Most tests take the
 * development settings, change or erase a key, write the result to a temporary file through
 * LoadWith and read the values back through the getters. A refused file gives a failed Result and
 * leaves the configuration loaded before it. Because the configuration is shared by the whole
 * process, it is reset before and after each test.
 */
#include "state/GameConfig.h"

#include "sdk/accounts/AccountSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The file is parsed anew on each call, so a test may change its copy freely. As the rest of the
// settings stays valid, a refused load can be put down to the one setting that was changed.
nlohmann::json DevelopmentSettings() {
    std::ifstream in(CLIENT_DEV_SETTINGS);
    return nlohmann::json::parse(in);
}

struct GameConfigTest : testing::Test {
    void SetUp() override { GameConfig::Reset(); }
    void TearDown() override { GameConfig::Reset(); }

    engine::Result<void> LoadWith(const nlohmann::json& settings) {
        const auto file = folder.Path() / "settings.json";
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before Load opens the file. Another call in the same test overwrites the file.
        std::ofstream(file) << settings.dump();
        return GameConfig::Load(file);
    }

    TempFolder folder;
};

TEST_F(GameConfigTest, DevelopmentSettingsKeepTheFormsOfTheRealOnes) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    EXPECT_EQ(GameConfig::Host(), "127.0.0.1");
    // The length is that of the XML form built by RsaKeyValue further down: 71 characters of tags
    // and exponent around a modulus text of 344, which is 256 bytes in Base64.
    EXPECT_EQ(GameConfig::PublicKey().size(), 415u);
    EXPECT_EQ(GameConfig::PublicKeyAndroid().size(), 392u);
    EXPECT_EQ(GameConfig::ZipPassword().size(), 32u);
    EXPECT_EQ(GameConfig::BattleBackupFileAesKey().size(), 32u);
    EXPECT_EQ(GameConfig::BattleBackupFileAesIv().size(), 16u);
    // The port is part of the address here because 8080 is not the default of http.
    EXPECT_EQ(GameConfig::GetBaseUrl(), "http://127.0.0.1:8080/");
}

struct BaseUrlCase {
    const char* scheme;
    int port;
    const char* url;
};

class GameConfigBaseUrl : public GameConfigTest, public testing::WithParamInterface<BaseUrlCase> {};

TEST_P(GameConfigBaseUrl, HoldsThePortOnlyWhenItIsNotTheSchemesDefault) {
    auto settings = DevelopmentSettings();
    settings["scheme"] = GetParam().scheme;
    settings["port"] = GetParam().port;
    // The host is replaced so that the expected addresses do not depend on the development file.
    settings["host"] = "game.example";
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::GetBaseUrl(), GetParam().url);
}

// Port 443 is dropped for https but kept for http, so the default has to be judged together with
// the scheme and not from the number alone.
INSTANTIATE_TEST_SUITE_P(Ports, GameConfigBaseUrl,
                         testing::Values(BaseUrlCase{"https", 443, "https://game.example/"},
                                         BaseUrlCase{"https", 8443, "https://game.example:8443/"},
                                         BaseUrlCase{"http", 80, "http://game.example/"},
                                         BaseUrlCase{"http", 443, "http://game.example:443/"}));

TEST_F(GameConfigTest, SchemeAndPortDefaultToHttpsOn443) {
    auto settings = DevelopmentSettings();
    // Both keys are taken out together; the expected address has no port because the assumed 443
    // is the default of the assumed https.
    settings.erase("scheme");
    settings.erase("port");
    settings["host"] = "game.example";
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::GetBaseUrl(), "https://game.example/");
}

TEST_F(GameConfigTest, AchievementIdsHaveAnEmptyFirstEntryAndTheLastServerNumberMapsToTheLastEntry) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    const auto& ids = GameConfig::AchievementIds();
    // The 22 ids of the file follow an empty entry at index 0, which lets a server number that
    // counts from 1 serve as the index: number 22 reads ids[22], the file's element 21.
    ASSERT_EQ(ids.size(), 23u);
    EXPECT_EQ(ids[0], "");
    EXPECT_EQ(ids[22], DevelopmentSettings()["AchievementIds"][21].get<std::string>());
}

TEST_F(GameConfigTest, CacheFolderEndsWithASeparator) {
    // No file is loaded in this test: the folder is set by its own call and does not come from the
    // settings, yet Reset clears it too.
    EXPECT_EQ(GameConfig::PersistentDataPath(), "");
    GameConfig::SetPersistentDataPath("/persist");
    EXPECT_EQ(GameConfig::PersistentDataPath(), "/persist");
    EXPECT_EQ(GameConfig::GameCachePath(), "/persist/data/");
    GameConfig::Reset();
    EXPECT_EQ(GameConfig::PersistentDataPath(), "");
}

TEST_F(GameConfigTest, TheSupportMailAddressIsASetting) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    EXPECT_EQ(GameConfig::SupportMailAddress(), DevelopmentSettings()["supportMailAddress"].get<std::string>());
    auto settings = DevelopmentSettings();
    settings.erase("supportMailAddress");
    // Unlike the links and the store, this setting is required, and leaving it out fails the whole
    // load.
    EXPECT_FALSE(LoadWith(settings));
}

// Load reaches beyond GameConfig: it also replaces the current account settings, which are static
// as well. A test that loads a file therefore needs the Reset in TearDown, or its client id would
// still be there for the next one.
TEST_F(GameConfigTest, LoadInstallsTheAccountSettingsOfTheFileAndResetRestoresTheDevelopmentOnes) {
    auto settings = DevelopmentSettings();
    settings["orvikIdCliendId"] = "from-file";
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(Tessera::Accounts::AccountSettings::Current().OrvikIdClientId(), "from-file");
    GameConfig::Reset();
    EXPECT_EQ(Tessera::Accounts::AccountSettings::Current().OrvikIdClientId(),
              Tessera::Accounts::DevelopmentAccountSettings::ClientId);
}

/// The XML key-value form around a modulus text, with the exponent 65537.
std::string RsaKeyValue(const std::string& modulus) {
    return "<RSAKeyValue><Modulus>" + modulus + "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
}

// The value is held as JSON and not as text, so that a row can also give a wrong type, such as a
// number for a password or a flag for the store.
struct BadSetting {
    const char* name;
    nlohmann::json value;
};

class GameConfigRejects : public GameConfigTest, public testing::WithParamInterface<BadSetting> {};

TEST_P(GameConfigRejects, ASettingOfTheWrongFormWithoutNamingItsValue) {
    // A valid configuration is loaded first, so the last check can tell a configuration that was
    // kept from one that was cleared or half replaced.
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    auto settings = DevelopmentSettings();
    settings[GetParam().name] = GetParam().value;
    const auto loaded = LoadWith(settings);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find(GetParam().name), std::string::npos);
    // The message must name the setting but not repeat its value. An empty text is left out
    // because find reports it at position 0 of any message, and values that are not text are not
    // searched for.
    if (GetParam().value.is_string() && !GetParam().value.get<std::string>().empty()) {
        EXPECT_EQ(loaded.Error().find(GetParam().value.get<std::string>()), std::string::npos);
    }
    EXPECT_EQ(GameConfig::Host(), "127.0.0.1");  // the previous configuration stays
}

// Several rows are right in all but one respect. The IV "0123456789abcde!" has the expected 16
// characters and fails on the last one; the modulus of 342 stars and "==" has the right length but
// characters outside Base64; 344 letters without padding decode to 258 bytes instead of 256. Port
// 70000 lies above 65535, the id list has one entry instead of 22, and the last browser service
// has a lowest port of 9 above its highest of 8.
INSTANTIATE_TEST_SUITE_P(Forms, GameConfigRejects,
                         testing::Values(BadSetting{"battleBackupFileAesKey", "short1234"},
                                         BadSetting{"battleBackupFileAesIv", "0123456789abcde!"},
                                         BadSetting{"zipPassword", 42},
                                         BadSetting{"host", ""},
                                         BadSetting{"scheme", "ftp"},
                                         BadSetting{"port", 70000},
                                         BadSetting{"AchievementIds", nlohmann::json::array({"a"})},
                                         BadSetting{"publicKey", "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>"},
                                         BadSetting{"publicKey", RsaKeyValue(std::string(342, '*') + "==")},
                                         BadSetting{"publicKey", RsaKeyValue(std::string(344, 'A'))},
                                         BadSetting{"PublicKeyAndroid", "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8A"},
                                         BadSetting{"PublicKeyAndroid", std::string(392, '*')},
                                         BadSetting{"googleMarcket", 5},
                                         BadSetting{"store", "appstore"},
                                         BadSetting{"store", true},
                                         BadSetting{"officialSite", "the official site"},
                                         BadSetting{"supportMailAddress", "support.example"},
                                         BadSetting{"supportMailAddress", "a@b@example"},
                                         BadSetting{"supportMailAddress", "@example"},
                                         BadSetting{"supportMailAddress", "help@example?cc=boss"},
                                         BadSetting{"supportMailAddress", "help me@example"},
                                         BadSetting{"supportMailAddress", "ヘルプ@example"},
                                         BadSetting{"browserService", "/usr/bin/service"},
                                         BadSetting{"browserService", {{"script", "s.json"}}},
                                         BadSetting{"browserService", {{"program", "p"}, {"portMin", 0}}},
                                         BadSetting{"browserService", {{"program", "p"}, {"portMin", 9}, {"portMax", 8}}}));

TEST_F(GameConfigTest, TheLinksAreOptionalSettings) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    // A link that is not set reads as empty text and does not fail the load.
    EXPECT_EQ(GameConfig::GoogleMarcket(), "");
    EXPECT_EQ(GameConfig::AppleMarcket(), "");
    EXPECT_EQ(GameConfig::OfficialSite(), "");
    auto settings = DevelopmentSettings();
    // The store link may use the market scheme, so the check of these settings cannot be limited
    // to web addresses.
    settings["googleMarcket"] = "market://details?id=com.example.store";
    settings["appleMarcket"] = "https://apps.example.com/app/id1";
    settings["officialSite"] = "https://game.example.com/";
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::GoogleMarcket(), "market://details?id=com.example.store");
    EXPECT_EQ(GameConfig::AppleMarcket(), "https://apps.example.com/app/id1");
    EXPECT_EQ(GameConfig::OfficialSite(), "https://game.example.com/");
    GameConfig::Reset();
    EXPECT_EQ(GameConfig::OfficialSite(), "");
}

TEST_F(GameConfigTest, TheStoreIsTheDevelopmentOneInTheDevelopmentSettingsAndThePlatformsWithoutTheSetting) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    EXPECT_EQ(GameConfig::Store(), GameConfig::DevelopmentStore);
    auto settings = DevelopmentSettings();
    settings["store"] = "standin";
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::Store(), GameConfig::StandInStore);
    // Leaving the setting out is allowed and reads as empty text, whereas an unknown name such as
    // "appstore" is refused.
    settings.erase("store");
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::Store(), "");
}

TEST_F(GameConfigTest, TheBrowserServiceIsAnOptionalSettingWithThePortsOfTheDesktopByDefault) {
    ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
    EXPECT_FALSE(GameConfig::BrowserService().Configured());
    auto settings = DevelopmentSettings();
    // A braced list of pairs that start with a string becomes a JSON object. The ports are left
    // out here, so the range 18080 to 18100 read below is the default.
    settings["browserService"] = {{"program", "/opt/browser-service"}, {"script", "/opt/service.json"}};
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::BrowserService().program, "/opt/browser-service");
    EXPECT_EQ(GameConfig::BrowserService().script, "/opt/service.json");
    EXPECT_EQ(GameConfig::BrowserService().portMin, 18080);
    EXPECT_EQ(GameConfig::BrowserService().portMax, 18100);
    // Added to the object already stored, so the program and script stay as they were.
    settings["browserService"]["portMin"] = 20000;
    settings["browserService"]["portMax"] = 20003;
    ASSERT_TRUE(LoadWith(settings));
    EXPECT_EQ(GameConfig::BrowserService().portMin, 20000);
    EXPECT_EQ(GameConfig::BrowserService().portMax, 20003);
    GameConfig::Reset();
    EXPECT_FALSE(GameConfig::BrowserService().Configured());
}

TEST_F(GameConfigTest, AMissingOrNonJsonFileFails) {
    // Both failures come back as a failed Result; an exception from the JSON parser would end the
    // test instead.
    EXPECT_FALSE(GameConfig::Load(folder.Path() / "absent.json"));
    std::ofstream(folder.Path() / "bad.json") << "{not json";
    EXPECT_FALSE(GameConfig::Load(folder.Path() / "bad.json"));
}

}  // namespace
