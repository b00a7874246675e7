// The take-over's check of an answer's credentials, and what it stores: all three together, or nothing.
#include "settings/datalink/DataLinkTakeOver.h"

#include "DataLinkFixture.h"
#include "engine/Preferences.h"
#include "net/AccountRecords.h"
#include "sdk/accounts/Base64.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/RandomString.h"
#include "settings/datalink/DataLinkManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Accounts::RandomString;

// Fixed text in place of a drawn one, so the masked keys come out the same on every run. It has 32
// characters and the test key 16 bytes, so only the first half takes part in the masking.
const RandomString TakeOverRandom = RandomString::Of("0123456789abcdefghijklmnopqrstuv");

/// The key the server would hand out, masked for TakeOverRandom.
std::string MaskedKey(const std::vector<std::uint8_t>& key) {
    // Masks a copy, because the plain key is needed again as the expected value.
    std::vector<std::uint8_t> masked = key;
    const std::string& pad = TakeOverRandom.ToString();
    // XOR is its own inverse, so applying the same pad a second time gives the key back. Byte 0 is
    // 1 and meets '0' (0x30), giving 0x31; byte 15 is 16 and meets 'f' (0x66), giving 0x76. The
    // modulo repeats the pad for a key longer than the pad.
    for (std::size_t i = 0; i < masked.size(); ++i) masked[i] ^= static_cast<std::uint8_t>(pad[i % pad.size()]);
    return Tessera::Accounts::Base64::Encode(masked);
}

const std::vector<std::uint8_t> KeyBytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

/// The account the confirmation showed.
std::optional<net::wire::DataLinkUserData> Confirmed(net::wire::Text searchId) {
    // Only the search id is filled in; the other fields keep their defaults.
    net::wire::DataLinkUserData shown;
    shown.SearchId = std::move(searchId);
    return shown;
}

// One answer from the server and the verdict expected for it. An empty optional stands for a field
// the answer lacks, which is a different case from an empty text.
struct TakeOverCase {
    const char* name;
    net::wire::Text searchId;
    net::wire::Text key;
    int32_t count;
    bool stored;
};

// GoogleTest prints a failing parameter through this, so a failure shows the row's name instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const TakeOverCase& c) { return out << c.name; }

class DataLinkTakeOverChecks : public datalink_testing::DataLinkFixture, public testing::WithParamInterface<TakeOverCase> {};

// The confirmed account has the same search id as the answer in every row, so a refusal here comes
// from the form of the credentials and not from a mismatch between accounts.
TEST_P(DataLinkTakeOverChecks, StoreAllThreeOrNothing) {
    const TakeOverCase& c = GetParam();
    const datalink_testing::StoredAccount before = Stored();
    net::wire::DataLinkMigrateInfo info;
    info.SearchId = c.searchId;
    info.AuthorizationKey = c.key;
    info.AuthCount = c.count;
    EXPECT_EQ(static_cast<bool>(DataLinkTakeOver::Check(info, c.searchId, TakeOverRandom)), c.stored);
    EXPECT_EQ(DataLinkManager::MigratePlayerPrefs(info, Confirmed(c.searchId), TakeOverRandom), c.stored);
    if (!c.stored) {
        // The whole snapshot is compared, so a partial store would show up too: in NegativeCount
        // the search id and the key are both good, yet neither may be written.
        EXPECT_EQ(Stored(), before);
        return;
    }
    const datalink_testing::StoredAccount after = Stored();
    // The dereference needs a value, and each row expected to be stored has one.
    EXPECT_EQ(after.searchId, *c.searchId);
    // The device keeps the plain key encoded again as Base64. Storing the received text unchanged
    // would leave the masked key and fail here.
    EXPECT_EQ(after.commonKey, Tessera::Accounts::Base64::Encode(KeyBytes)) << "unmasked with the request's string";
    EXPECT_EQ(after.authCount, c.count);
}

// Built from TakeOverRandom and KeyBytes, so it must stay below both: globals of one source file
// are initialised in the order of their definitions.
const std::string GoodKey = MaskedKey(KeyBytes);

// Each row after Whole changes one field of it, so its verdict belongs to that field. The limits
// lie between neighbouring values: a count of 0 passes and -1 does not. The twenty nines exceed
// 18446744073709551615, the largest unsigned 64-bit number, which also has twenty digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, DataLinkTakeOverChecks,
    testing::Values(TakeOverCase{"Whole", "200000002", GoodKey, 7, true},
                    TakeOverCase{"CountZero", "200000002", GoodKey, 0, true},
                    TakeOverCase{"NoSearchId", std::nullopt, GoodKey, 7, false},
                    TakeOverCase{"EmptySearchId", "", GoodKey, 7, false},
                    TakeOverCase{"SearchIdZero", "0", GoodKey, 7, false},
                    TakeOverCase{"SearchIdWithLetters", "12a4", GoodKey, 7, false},
                    TakeOverCase{"NegativeSearchId", "-5", GoodKey, 7, false},
                    TakeOverCase{"SearchIdWithBlank", " 12", GoodKey, 7, false},
                    TakeOverCase{"SearchIdBeyondSixtyFourBits", "99999999999999999999", GoodKey, 7, false},
                    TakeOverCase{"NegativeCount", "200000002", GoodKey, -1, false},
                    TakeOverCase{"NoKey", "200000002", std::nullopt, 7, false},
                    TakeOverCase{"EmptyKey", "200000002", "", 7, false},
                    TakeOverCase{"KeyNotBase64", "200000002", "not base64!", 7, false}),
    [](const testing::TestParamInfo<TakeOverCase>& info) { return std::string(info.param.name); });

class DataLinkTakeOverTest : public datalink_testing::DataLinkFixture {};

// The same values as the Whole row, which pass the check when 200000002 is the confirmed account.
net::wire::DataLinkMigrateInfo WholeMigrateInfo() {
    net::wire::DataLinkMigrateInfo info;
    info.SearchId = "200000002";
    info.AuthorizationKey = GoodKey;
    info.AuthCount = 7;
    return info;
}

TEST_F(DataLinkTakeOverTest, CredentialsOfAnotherAccountThanTheConfirmedOneStoreNothing) {
    const datalink_testing::StoredAccount before = Stored();
    // Another number, no search id and an empty one: none of them equals the answer's 200000002.
    for (const net::wire::Text& shown : {net::wire::Text("200000003"), net::wire::Text(), net::wire::Text("")}) {
        EXPECT_FALSE(DataLinkTakeOver::Check(WholeMigrateInfo(), shown, TakeOverRandom)) << shown.value_or("<none>");
        EXPECT_FALSE(DataLinkManager::MigratePlayerPrefs(WholeMigrateInfo(), Confirmed(shown), TakeOverRandom));
    }
    // Here the confirmation itself is absent, unlike the second round of the loop, where it exists
    // but has no search id.
    EXPECT_FALSE(DataLinkManager::MigratePlayerPrefs(WholeMigrateInfo(), std::nullopt, TakeOverRandom)) << "no account shown";
    EXPECT_EQ(Stored(), before);
}

TEST_F(DataLinkTakeOverTest, AFailedWriteKeepsTheEarlierAccountInMemoryAsInTheFile) {
    const datalink_testing::StoredAccount before = Stored();
    // A folder where the write's temporary file would go: the file cannot be replaced.
    std::filesystem::create_directories(folder / "prefs.tmp" / "in the way");
    // Answer and confirmed account match, so the refusal can only come from the write that fails.
    EXPECT_FALSE(DataLinkManager::MigratePlayerPrefs(WholeMigrateInfo(), Confirmed("200000002"), TakeOverRandom));
    EXPECT_EQ(Stored(), before) << "this run keeps the device's account";
    // The obstacle has to go before the last call, which expects the write to succeed.
    std::filesystem::remove_all(folder / "prefs.tmp");
    // A second object on the same file sees only what was written, as a new start of the game
    // would.
    engine::Preferences reread(folder / "prefs");
    ASSERT_TRUE(reread.Load());
    // Stored() now reads from the file's copy. The fixture's preferences must be put back before
    // this local object goes out of scope, or the configuration would keep a dangling pointer.
    Tessera::Accounts::Config::UsePreferences(&reread);
    const datalink_testing::StoredAccount onDisk = Stored();
    Tessera::Accounts::Config::UsePreferences(preferences.get());
    EXPECT_EQ(onDisk, before) << "and so does a restart";
    EXPECT_TRUE(DataLinkManager::MigratePlayerPrefs(WholeMigrateInfo(), Confirmed("200000002"), TakeOverRandom))
        << "once the file can be written";
    EXPECT_EQ(Stored().searchId, "200000002");
}

}  // namespace
