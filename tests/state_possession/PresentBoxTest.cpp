// The present box of the mirror: all-or-nothing refills, the two partitions, expiry and the badge.

#include "state/possession/PresentBox.h"

#include "net/RewardRecords.h"
#include "state/possession/SavePresent.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Every call gives the same local noon. The expiry cases below are built while gtest registers the
// suite, before SetUp runs, and they still line up with the server time SetUp stores.
DateTime Now() { return DateTime{date::local_days{date::year{2026} / 12 / 28}} + 12h; }

// Numbers travel as text, so a test can send an id or count that is not numeric. Leaving out
// expireTime sends no expiry at all, which is a different input from an empty text.
net::wire::UserPresent Row(const char* id, net::wire::Text expireTime = std::nullopt) {
    net::wire::UserPresent row;
    row.id = id;
    row.present_id = "1";
    row.present_type = "Item";
    row.present_num = "1";
    row.expire_time = std::move(expireTime);
    return row;
}

std::shared_ptr<SavePresent> Present(int32_t id, std::optional<DateTime> expireTime = std::nullopt) {
    auto present = std::make_shared<SavePresent>();
    present->id = id;
    present->expire_time = expireTime;
    return present;
}

std::vector<int32_t> PresentIds(const SaveData::List<SavePresent>& presents) {
    std::vector<int32_t> ids;
    for (const auto& present : presents) ids.push_back(present->id);
    return ids;
}

struct PresentBoxTest : testing::Test {
    // SaveData is static and outlives a test, so it is reset on both sides. The reset comes before
    // the server time is set, so that the time stays in place for the test body.
    void SetUp() override {
        SaveData::Reset();
        SaveData::ServerTime() = Now();  // the default application clock stands on it
    }
    void TearDown() override { SaveData::Reset(); }
};

TEST_F(PresentBoxTest, OverwritingReplacesTheListInTheOrderReceived) {
    SaveData::NotReceivedPresentList().push_back(Present(99));
    const auto overwritten = PresentBox::OverwriteNotReceivedPresentList({Row("3"), Row("1"), Row("abc")});
    ASSERT_TRUE(overwritten.Ok()) << overwritten.Error();
    // A record without a numeric id is kept as an empty present.
    EXPECT_EQ(PresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{3, 1, 0}));
}

// The broken record sits between two good ones. Had rows been added while reading, id 1 would show
// up, and had the old list been cleared first, 99 would be gone. Unlike an id, a count that is not
// numeric fails the refill, and the error names the field.
TEST_F(PresentBoxTest, ARecordThatFailsLeavesTheListAsItWas) {
    SaveData::NotReceivedPresentList().push_back(Present(99));
    net::wire::UserPresent broken = Row("2");
    broken.present_num = "many";
    const auto overwritten = PresentBox::OverwriteNotReceivedPresentList({Row("1"), broken, Row("3")});
    ASSERT_FALSE(overwritten.Ok());
    EXPECT_NE(overwritten.Error().find("present_num"), std::string::npos) << overwritten.Error();
    EXPECT_EQ(PresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{99}));
}

TEST_F(PresentBoxTest, OverwritingOnePresentAppendsItBesideAnOlderOneOfTheSameId) {
    PresentBox::OverwriteNotReceivedPresent(Present(4));
    PresentBox::OverwriteNotReceivedPresent(Present(4));
    EXPECT_EQ(PresentIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{4, 4}));
}

// Having an expiry decides the partition, not whether it has passed: present 4 expired on 1
// December, weeks before the test's clock, and still counts as limited. An empty expiry text, as
// in present 5, means limitless.
TEST_F(PresentBoxTest, TheLimitlessAndLimitedListsTogetherHoldEveryPresentOnceInListOrder) {
    const auto overwritten = PresentBox::OverwriteNotReceivedPresentList(
        {Row("1"), Row("2", "2026-12-30 00:00:00"), Row("3"), Row("4", "2026-12-01 00:00:00"), Row("5", "")});
    ASSERT_TRUE(overwritten.Ok()) << overwritten.Error();
    EXPECT_EQ(PresentIds(PresentBox::GetLimitlessPresentList()), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(PresentIds(PresentBox::GetLimitedPresentList()), (std::vector<int32_t>{2, 4}));
}

struct PresentExpiryCase {
    std::optional<DateTime> expireTime;
    bool kept;
};

struct PresentBoxExpiry : PresentBoxTest, testing::WithParamInterface<PresentExpiryCase> {};

TEST_P(PresentBoxExpiry, DeletesOnlyPresentsThatExpiredBeforeTheApplicationTime) {
    SaveData::NotReceivedPresentList() = {Present(1, GetParam().expireTime)};
    PresentBox::DeleteExpiredPresents();
    EXPECT_EQ(SaveData::NotReceivedPresentList().size(), GetParam().kept ? 1u : 0u);
}

// The comparison is strict. A present expiring exactly now stays, one microsecond earlier goes,
// and one without an expiry is never removed here.
INSTANTIATE_TEST_SUITE_P(Edges, PresentBoxExpiry,
                         testing::Values(PresentExpiryCase{Now(), true}, PresentExpiryCase{Now() - 1us, false},
                                         PresentExpiryCase{Now() + 1us, true}, PresentExpiryCase{std::nullopt, true}));

// The first argument comes off the limitless count, the second off the limited one, and their sum
// off the total: 5 - 1 - 4 = 0, 3 - 1 = 2, 2 - 4 = -2.
TEST_F(PresentBoxTest, SetPresentBadgeLowersTheCountsWithoutALowerBound) {
    SaveData::PresentBadge() = {5, 3, 2};
    PresentBox::SetPresentBadge(1, 4);
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 2);
    EXPECT_EQ(SaveData::PresentBadge().limited, -2);
}

}  // namespace
