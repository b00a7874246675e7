// The mirror's present operations: all-or-nothing refills, the two partitions, expiry and the badge.

#include "state/possession/SaveDataPresents.h"

#include "net/RewardRecords.h"
#include "state/possession/SavePresent.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A fixed instant instead of the real clock keeps the microsecond edges of the expiry cases exact,
// whenever the tests run.
DateTime BoxNow() { return DateTime{date::local_days{date::year{2026} / 12 / 28}} + 12h; }

// Only the id and the expiry vary between tests, and the other fields hold values that read
// without error. A test that wants a failing record spoils one field afterwards.
net::wire::UserPresent UserPresentRow(const char* id, net::wire::Text expireTime = std::nullopt) {
    net::wire::UserPresent row;
    row.id = id;
    row.present_id = "1";
    row.present_type = "Item";
    row.present_num = "1";
    row.expire_time = std::move(expireTime);
    return row;
}

// Builds the present directly, bypassing the reading of a server record, so a test can put entries
// in the list without depending on the refill it checks.
std::shared_ptr<SavePresent> HeldPresent(int32_t id, std::optional<DateTime> expireTime = std::nullopt) {
    auto present = std::make_shared<SavePresent>();
    present->id = id;
    present->expire_time = expireTime;
    return present;
}

std::vector<int32_t> HeldPresentIds(const SaveData::List<SavePresent>& presents) {
    std::vector<int32_t> ids;
    for (const auto& present : presents) ids.push_back(present->id);
    return ids;
}

// Tests share the static SaveData, so each one starts and ends with it reset. Without that,
// presents or badge counts could leak into the next test.
struct SaveDataPresentsTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        SaveData::ServerTime() = BoxNow();  // the default application clock stands on it
    }
    void TearDown() override { SaveData::Reset(); }
};

// Present 99 must vanish, since a refill replaces the list and does not add to it. The received
// order 3, 1 is kept unsorted, and the unreadable id becomes 0 without failing the refill.
TEST_F(SaveDataPresentsTest, OverwritingReplacesTheListInTheOrderReceived) {
    SaveData::NotReceivedPresentList().push_back(HeldPresent(99));
    const auto overwritten = SaveDataPresents::OverwriteNotReceivedPresentList({UserPresentRow("3"), UserPresentRow("1"), UserPresentRow("abc")});
    ASSERT_TRUE(overwritten.Ok()) << overwritten.Error();
    // A record without a numeric id is kept as an empty present.
    EXPECT_EQ(HeldPresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{3, 1, 0}));
}

// All records must be read before the list is touched. The first is good and the second fails, yet
// the list still holds just 99, with neither the good record added nor the old one dropped.
TEST_F(SaveDataPresentsTest, ARecordThatFailsLeavesTheListAsItWas) {
    SaveData::NotReceivedPresentList().push_back(HeldPresent(99));
    net::wire::UserPresent broken = UserPresentRow("2");
    broken.present_num = "many";
    const auto overwritten = SaveDataPresents::OverwriteNotReceivedPresentList({UserPresentRow("1"), broken, UserPresentRow("3")});
    ASSERT_FALSE(overwritten.Ok());
    EXPECT_NE(overwritten.Error().find("present_num"), std::string::npos) << overwritten.Error();
    EXPECT_EQ(HeldPresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{99}));
}

// No lookup by id takes place, so adding the same id twice leaves two entries, and a caller that
// wants one must remove the older itself.
TEST_F(SaveDataPresentsTest, OverwritingOnePresentAppendsItBesideAnOlderOneOfTheSameId) {
    SaveDataPresents::OverwriteNotReceivedPresent(HeldPresent(4));
    SaveDataPresents::OverwriteNotReceivedPresent(HeldPresent(4));
    EXPECT_EQ(HeldPresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{4, 4}));
}

TEST_F(SaveDataPresentsTest, TheLimitlessAndLimitedListsTogetherHoldEveryPresentOnceInListOrder) {
    const auto overwritten = SaveDataPresents::OverwriteNotReceivedPresentList(
        {UserPresentRow("1"), UserPresentRow("2", "2026-12-30 00:00:00"), UserPresentRow("3"), UserPresentRow("4", "2026-12-01 00:00:00"), UserPresentRow("5", "")});
    ASSERT_TRUE(overwritten.Ok()) << overwritten.Error();
    EXPECT_EQ(HeldPresentIds(SaveDataPresents::GetLimitlessPresentList()), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(HeldPresentIds(SaveDataPresents::GetLimitedPresentList()), (std::vector<int32_t>{2, 4}));
}

// The unnamed namespace gives the type internal linkage, so it does not clash with the type of the
// same name in the present box tests.
struct PresentExpiryCase {
    std::optional<DateTime> expireTime;
    bool kept;
};

struct SaveDataPresentsExpiry : SaveDataPresentsTest, testing::WithParamInterface<PresentExpiryCase> {};

// Expiry must be strictly earlier than the application time for a present to go. At the very
// instant of expiry it is still there, and a present without an expiry stays whatever the time.
TEST_P(SaveDataPresentsExpiry, DeletesOnlyPresentsThatExpiredBeforeTheApplicationTime) {
    SaveData::NotReceivedPresentList() = {HeldPresent(1, GetParam().expireTime)};
    SaveDataPresents::DeleteExpiredPresents();
    EXPECT_EQ(SaveData::NotReceivedPresentList().size(), GetParam().kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveDataPresentsExpiry,
                         testing::Values(PresentExpiryCase{BoxNow(), true}, PresentExpiryCase{BoxNow() - 1us, false},
                                         PresentExpiryCase{BoxNow() + 1us, true}, PresentExpiryCase{std::nullopt, true}));

// Each count is held at zero on its own: limited would be 2 - 4 = -2 and becomes 0, while the
// total, 5 - 1 - 4, reaches 0 exactly. In the second call the total would fall to -1 and stays 0,
// though limitless still drops from 2 to 1. The total can thus be lower than the sum of its parts.
TEST_F(SaveDataPresentsTest, SetPresentBadgeLowersTheCountsAndStopsEachAtZero) {
    SaveData::PresentBadge() = {5, 3, 2};
    SaveDataPresents::SetPresentBadge(1, 4);
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 2);
    EXPECT_EQ(SaveData::PresentBadge().limited, 0);
    SaveDataPresents::SetPresentBadge(1, 0);
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 1);
}

}  // namespace
