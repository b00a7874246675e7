// The client's handshake classes against the server's side of the same rules.
#include "AccountsFixture.h"
#include "devserver/signing/HandshakeIssuer.h"
#include "devserver/signing/ServerKeyPair.h"
#include "sdk/accounts/AccountSettings.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/Base64.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/SessionKey.h"
#include "sdk/accounts/StoreKeyHash.h"
#include "sdk/accounts/StoredPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Tessera::Accounts;
using devserver::HandshakeIssuer;
using devserver::ServerKeyPair;

// Generated on the first call and then shared, because making an RSA pair is slow. Sharing also
// matters for correctness: a mask made with the public half can be undone only by the same pair.
const ServerKeyPair& TestServerKey() {
    static const ServerKeyPair key = ServerKeyPair::Generate(2048);
    return key;
}

struct HandshakeTest : sdk_accounts_test::AccountsFixture {};

TEST(RandomString, HasTheAskedLengthOverDigitsAndLowerCaseLetters) {
    const RandomString value = RandomString::Create(32);
    ASSERT_EQ(value.ToString().size(), 32u);
    EXPECT_TRUE(std::all_of(value.ToString().begin(), value.ToString().end(),
                            [](char c) { return RandomString::Seed.find(c) != std::string_view::npos; }));
    EXPECT_FALSE(value.Equals(RandomString::Create(32)));
}

// With an alphabet of 36 characters, the chance that a given one is missing from 4000 even draws
// is (35/36)^4000, about 1 in 10^49, so a failure points at the generator and not at bad luck.
TEST(RandomString, DrawsEveryCharacterOfTheAlphabet) {
    const std::string many = RandomString::Create(4000).ToString();
    EXPECT_EQ(std::set<char>(many.begin(), many.end()).size(), RandomString::Seed.size());
}

TEST_F(HandshakeTest, MaskDataIsTheRandomStringEncryptedForTheServer) {
    const RandomString random = RandomString::Create(32);
    auto mask = MaskData::Create(TestServerKey().PublicKeyXml(), random);
    ASSERT_TRUE(mask) << mask.Error();
    // RSA output is as long as the modulus: 2048 bits are 256 bytes, which Base64 writes as 86
    // groups of four characters, 344 in all.
    EXPECT_EQ(mask->ToString().size(), 344u);
    auto unmasked = TestServerKey().Unmask(mask->ToString());
    ASSERT_TRUE(unmasked) << unmasked.Error();
    EXPECT_TRUE(random.Equals(*unmasked));
}

// The flag has to be set before Create, which takes its padding from Config. Unmask keeps to its
// own padding rule and reports an error instead of returning text.
TEST_F(HandshakeTest, MaskDataWithOaepPaddingIsNotReadAsPkcs1) {
    Config::SetUseRsaOaepPadding(true);
    auto mask = MaskData::Create(TestServerKey().PublicKeyXml(), RandomString::Create(32));
    ASSERT_TRUE(mask);
    EXPECT_FALSE(TestServerKey().Unmask(mask->ToString()));
}

// The keys break at different depths: no XML at all, no fields, a modulus that is not Base64, and
// a missing exponent. Each has to come back as a failed result, since an escaping exception would
// fail the test.
TEST_F(HandshakeTest, MalformedPublicKeysFailWithoutThrowing) {
    for (const char* key : {"", "not xml", "<RSAKeyValue/>", "<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
                            "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>"})
        EXPECT_FALSE(MaskData::Create(key, RandomString::Create(32))) << key;
}

// RSA encrypts a single block here, and 300 characters exceed the 256 bytes of a 2048-bit modulus
// even before padding is added.
TEST_F(HandshakeTest, TextLongerThanTheKeyAllowsFails) {
    EXPECT_FALSE(MaskData::Create(TestServerKey().PublicKeyXml(), std::string(300, 'a')));
}

// Walks both exchanges in order. Registration masks a random string for the server, which answers
// with a common key masked by that same string. Login then needs the common key as well as a fresh
// random string to unmask the session key, so a mistake in the first half would also spoil the
// second.
TEST_F(HandshakeTest, RegistrationAndLoginAgreeOnTheServersKeys) {
    const RandomString registration = RandomString::Create(32);
    const auto issuedCommon = HandshakeIssuer::Register(*TestServerKey().Unmask(MaskData::Create(TestServerKey().PublicKeyXml(), registration)->ToString()));
    auto commonKey = CommonKey::Create(issuedCommon.masked, registration);
    ASSERT_TRUE(commonKey);
    EXPECT_EQ(commonKey->ToBytes().Value(), issuedCommon.key);

    const RandomString login = RandomString::Create(32);
    const auto issuedSession = HandshakeIssuer::Login(issuedCommon.key, login.ToString());
    auto sessionKey = SessionKey::Create(issuedSession.masked, *commonKey, login);
    ASSERT_TRUE(sessionKey);
    EXPECT_EQ(sessionKey->ToBytes(), issuedSession.key);
}

// The random string has 32 characters and the key 40 bytes, so byte 32 is paired with character 0
// again and byte 39 with character 7. That is why the expected text ends with the first 8
// characters repeated.
TEST_F(HandshakeTest, AnAuthorizationKeyLongerThanTheRandomStringReusesItFromTheStart) {
    const RandomString random = RandomString::Of("0123456789abcdefghijklmnopqrstuv");
    const std::vector<std::uint8_t> zeros(40, 0);
    auto commonKey = CommonKey::Create(Base64::Encode(zeros), random);
    ASSERT_TRUE(commonKey);
    const std::string expected = random.ToString() + random.ToString().substr(0, 8);
    EXPECT_EQ(commonKey->ToBytes().Value(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

// "abc" is not a multiple of four characters, "ab=c" has padding in the middle, and "####" lies
// outside the alphabet. Empty text is valid Base64 for no bytes, so it succeeds.
TEST_F(HandshakeTest, KeysThatAreNotBase64Fail) {
    const RandomString random = RandomString::Create(32);
    EXPECT_FALSE(CommonKey::Create("abc", random));
    EXPECT_FALSE(CommonKey::Create("ab=c", random));
    ASSERT_TRUE(CommonKey::Create("", random));
    EXPECT_FALSE(SessionKey::Create("####", *CommonKey::Create("", random), random));
}

TEST_F(HandshakeTest, ADamagedStoredCommonKeyFailsWithTheDecodersErrorInsteadOfSigningWithNoKey) {
    // The entry is written under the hash of prefix plus server suffix, the name that Resolve
    // looks up. Resolve itself still returns a key; the damage shows when ToBytes decodes it, and
    // both Create calls below have to pass that failure on.
    StoredPreferences::SetString(StoreKeyHash(Config::CommonKeyStoreKeyPrefix() + "_127.0.0.1"), "not*base64");
    const CommonKey damaged = CommonKey::Resolve("_127.0.0.1");
    const auto bytes = damaged.ToBytes();
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.Error().find("Base64"), std::string::npos) << bytes.Error();
    const RandomString random = RandomString::Create(32);
    EXPECT_FALSE(AuthRequestSignature::Create(damaged, "42", AuthCount::Create(1), ""));
    // The masked session key is valid Base64 here, so the failure can come only from the damaged
    // common key.
    EXPECT_FALSE(SessionKey::Create(Base64::Encode(std::string(16, 's')), damaged, random));
}

// The suffix selects the entry, so a key stored for one server is not found under another, and a
// key that was never stored resolves to empty text instead of an error. The second Restart shows
// that a deletion lasts as well as a store does.
TEST_F(HandshakeTest, CommonKeysAreKeptPerServerAndSurviveARestart) {
    const RandomString random = RandomString::Create(32);
    const auto issued = HandshakeIssuer::Register(random.ToString());
    CommonKey::Store(*CommonKey::Create(issued.masked, random), "_127.0.0.1", true);
    Restart();
    EXPECT_TRUE(CommonKey::Exists("_127.0.0.1"));
    EXPECT_EQ(CommonKey::Resolve("_127.0.0.1").ToBytes().Value(), issued.key);
    EXPECT_FALSE(CommonKey::Exists("_other.host"));
    EXPECT_EQ(CommonKey::Resolve("_other.host").ToString(), "");
    CommonKey::Delete("_127.0.0.1", true);
    Restart();
    EXPECT_FALSE(CommonKey::Exists("_127.0.0.1"));
}

TEST_F(HandshakeTest, TheSessionKeyLivesInTheApplicationCacheOnly) {
    const auto key = SessionKey::Of({1, 2, 3, 4});
    EXPECT_FALSE(SessionKey::Exists());
    SessionKey::Store(key);
    ASSERT_TRUE(SessionKey::Exists());
    EXPECT_EQ(SessionKey::Resolve()->ToBytes(), key.ToBytes());
    Restart();
    // Read after the restart, so that a session key written to the preferences would show up here.
    EXPECT_TRUE(preferences->GetString(SessionKey::ApplicationCacheKey).empty());
    SessionKey::Delete();
    EXPECT_FALSE(SessionKey::Resolve());
}

TEST_F(HandshakeTest, KeysAreNeverLoggedButTheirStoringIs) {
    const RandomString random = RandomString::Create(32);
    const auto common = *CommonKey::Create(HandshakeIssuer::Register(random.ToString()).masked, random);
    const auto session = SessionKey::Of({9, 8, 7, 6, 5, 4, 3, 2});
    CommonKey::Store(common, "_host", true);
    SessionKey::Store(session);
    EXPECT_TRUE(NeverLogged(common.ToString()));
    EXPECT_TRUE(NeverLogged(session.ToString()));
    EXPECT_TRUE(NeverLogged(random.ToString()));
    // Keeps the test from passing merely because nothing was logged at all.
    EXPECT_FALSE(recorder->Messages(Tessera::LogLevel::Debug).empty());
}

}  // namespace
