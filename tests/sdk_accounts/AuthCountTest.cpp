/*
 * Checks the stored login counter and the device id, both kept in the engine preferences. Restart
 * from the fixture drops the preferences object and loads a new one from the same file, so what is
 * read afterwards must have reached the disk.
 */
#include "sdk/accounts/AuthCount.h"

#include "AccountsFixture.h"
#include "sdk/accounts/DeviceId.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace {

using Tessera::Accounts::AuthCount;
using Tessera::Accounts::DeviceId;

struct AuthCountTest : sdk_accounts_test::AccountsFixture {};

TEST_F(AuthCountTest, StartsAtZeroSoTheFirstLoginSendsOne) {
    EXPECT_EQ(AuthCount::Resolve().Value(), 0);
    EXPECT_EQ(AuthCount::Resolve().Increment().ToString(), "1");
}

TEST_F(AuthCountTest, IncrementMakesNewObjectsAndLeavesTheCountedOneAlone) {
    const AuthCount count = AuthCount::Create(4);
    const AuthCount first = count.Increment();
    const AuthCount second = count.Increment();
    EXPECT_TRUE(first.Equals(second));
    EXPECT_EQ(first.Value(), 5);
    EXPECT_EQ(count.Value(), 4);
}

// Adding 1 to 2147483647 must give -2147483648. Signed overflow is undefined in C++, so a plain
// int32 addition could not promise this.
TEST_F(AuthCountTest, TheLargestCountWrapsRoundInsteadOfOverflowing) {
    EXPECT_EQ(AuthCount::Create(std::numeric_limits<std::int32_t>::max()).Increment().Value(),
              std::numeric_limits<std::int32_t>::min());
}

TEST_F(AuthCountTest, AStoredCountSurvivesARestart) {
    AuthCount::Store(AuthCount::Resolve().Increment(), true);
    Restart();
    EXPECT_EQ(AuthCount::Resolve().Value(), 1);
    EXPECT_EQ(AuthCount::Resolve().Increment().Value(), 2);
}

TEST_F(AuthCountTest, ACountStoredWithoutSavingReachesTheFileOnlyWithTheNextSave) {
    AuthCount::Store(AuthCount::Create(7), false);
    // The unsaved 7 was held in the preferences object alone and is lost with it, so the count is
    // back at 0. The second round saves explicitly before restarting and keeps it.
    Restart();
    EXPECT_EQ(AuthCount::Resolve().Value(), 0);
    AuthCount::Store(AuthCount::Create(7), false);
    ASSERT_TRUE(preferences->Save());
    Restart();
    EXPECT_EQ(AuthCount::Resolve().Value(), 7);
}

TEST_F(AuthCountTest, DeleteForgetsTheCount) {
    AuthCount::Store(AuthCount::Create(3), true);
    // The flag saves the removal; without it the restart would read the stored 3 again.
    AuthCount::Delete(true);
    Restart();
    EXPECT_EQ(AuthCount::Resolve().Value(), 0);
}

TEST_F(AuthCountTest, ThePreferencesFileIsReadableByItsOwnerOnly) {
    AuthCount::Store(AuthCount::Create(1), true);
    const auto permissions = std::filesystem::status(PreferencesFile()).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

struct DeviceIdTest : sdk_accounts_test::AccountsFixture {};

TEST_F(DeviceIdTest, IsAGuidMadeOnceAndKeptAcrossARestart) {
    const DeviceId first = DeviceId::Resolve();
    // The fixed 4 is the version digit of a random GUID, and 8, 9, a or b marks its variant.
    // Capital letters do not match.
    EXPECT_TRUE(std::regex_match(first.ToString(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first.ToString();
    EXPECT_TRUE(DeviceId::Resolve().Equals(first));
    // Nothing here calls Save, so Resolve has to write a newly made id to the file itself.
    Restart();
    EXPECT_TRUE(DeviceId::Resolve().Equals(first));
}

TEST_F(DeviceIdTest, DeleteMakesTheNextResolveIssueANewId) {
    const DeviceId first = DeviceId::Resolve();
    DeviceId::Delete();
    Restart();
    EXPECT_FALSE(DeviceId::Resolve().Equals(first));
}

}  // namespace
