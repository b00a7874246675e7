/*
 * Checks that the settings in Config fall back to their defaults when they are given blank text or
 * an empty factory. Config is used through static calls, so the fixture resets it before and after
 * each test; otherwise one test's values would carry over into the next. The parameterised suite
 * feeds one text to three setters and compares each getter with that text or with the matching
 * default.
 */
#include "sdk/accounts/Config.h"

#include "sdk/accounts/StoreKeyHash.h"
#include "sdk_core/NativeFixture.h"

#include <gtest/gtest.h>

namespace {

using Tessera::Accounts::Config;

struct ConfigTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        Config::Reset();
    }
    void TearDown() override {
        NativeFixture::TearDown();
        Config::Reset();
    }
};

TEST_F(ConfigTest, DefaultStoreKeysComeFromTheBundleIdentifier) {
    EXPECT_EQ(Config::AuthCountStoreKey(), Tessera::Accounts::StoreKeyHash("com.orvik.quillhaven_AuthCount"));
    EXPECT_EQ(Config::DeviceIdStoreKey(), Tessera::Accounts::StoreKeyHash("com.orvik.quillhaven_DeviceId"));
    EXPECT_EQ(Config::CommonKeyStoreKeyPrefix(), "com.orvik.quillhaven_CommonKey");
}

struct KeyCase {
    const char* name;
    const char* given;
    bool kept;
};

class ConfigStoreKey : public ConfigTest, public testing::WithParamInterface<KeyCase> {};

// Blank means more than empty: three spaces and a tab with a newline revert as well. Text with
// blanks around it is kept untrimmed, so " x " comes back with its three characters.
TEST_P(ConfigStoreKey, BlankKeysRevertToTheDefault) {
    Config::SetAuthCountStoreKey(GetParam().given);
    Config::SetCommonKeyStoreKeyPrefix(GetParam().given);
    Config::SetDeviceIdStoreKey(GetParam().given);
    const bool kept = GetParam().kept;
    EXPECT_EQ(Config::AuthCountStoreKey(), kept ? GetParam().given : Config::DefaultAuthCountStoreKey());
    EXPECT_EQ(Config::CommonKeyStoreKeyPrefix(), kept ? GetParam().given : Config::DefaultCommonKeyStoreKeyPrefix());
    EXPECT_EQ(Config::DeviceIdStoreKey(), kept ? GetParam().given : Config::DefaultDeviceIdStoreKey());
}

INSTANTIATE_TEST_SUITE_P(Keys, ConfigStoreKey,
                         testing::Values(KeyCase{"Empty", "", false}, KeyCase{"ThreeBlanks", "   ", false},
                                         KeyCase{"TabAndNewline", "\t\n", false}, KeyCase{"Text", "custom", true},
                                         KeyCase{"TextBetweenBlanks", " x ", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// MD5 is set first, so the test fails if an empty factory is merely ignored. An MD5 digest has 16
// bytes and a SHA-1 digest 20, so a leftover MD5 factory could not match.
TEST_F(ConfigTest, AnEmptyHmacFactoryRestoresHmacSha1) {
    Config::SetHmacFactory(Tessera::Hmac::Md5Factory);
    Config::SetHmacFactory({});
    const std::vector<std::uint8_t> key{1, 2, 3};
    const std::vector<std::uint8_t> data{4, 5};
    EXPECT_EQ(Config::HmacFactory()(&key)->ComputeHash(data), Tessera::Hmac::Sha1Factory(&key)->ComputeHash(data));
}

}  // namespace
