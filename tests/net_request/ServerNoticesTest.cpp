// Merging the notices of each answer into the badge lists, their expiry, and the badge questions.
#include "net/request/ServerNotices.h"

#include "RecordingSeams.h"
#include "net/RewardRecords.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"

#include <gtest/gtest.h>

namespace {

using net::wire::ChallengeBadge;
using net::wire::ListCategory;
using net::wire::NewExchange;

DateTime At(const char* text) { return ParseDateTimeLeniently(std::string(text)); }

struct ServerNoticesTest : testing::Test {
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }

    static std::vector<int32_t> Ids(const auto& list) {
        std::vector<int32_t> ids;
        for (const auto& entry : list) ids.push_back(entry.id);
        return ids;
    }
    static SaveBadge& Badge() { return SaveData::Notify().Badge; }

    net_request_test::RecordingSeams seams;
};

TEST_F(ServerNoticesTest, ReplacesEntriesOfTheSameIdAndAppendsNewOnes) {
    net::wire::UserNotify notify;
    notify.Badge.NewExchanges = {NewExchange{"1", "2026-03-01 00:00:00"}, NewExchange{"2", "2026-03-02 00:00:00"}};
    notify.Badge.RewardChallenges = {ChallengeBadge{"10", "Daily", "2026-03-01 00:00:00"}};
    ServerNotices::ApplyServerResponseParam(notify);

    notify.Badge.NewExchanges = {NewExchange{"1", "2026-04-01 00:00:00"}, NewExchange{"x", std::nullopt}};
    notify.Badge.RewardChallenges = {ChallengeBadge{"11", "1", "2026-03-01 00:00:00"}};
    ServerNotices::ApplyServerResponseParam(notify);

    EXPECT_EQ(Ids(Badge().NewExchangeList), (std::vector<int32_t>{2, 1, 0})) << "nothing is removed but by id";
    EXPECT_EQ(Badge().NewExchangeList[1].end_at, At("2026-04-01 00:00:00"));
    EXPECT_EQ(Badge().NewExchangeList[2].end_at, ZeroDateTime()) << "lenient reading";
    EXPECT_EQ(Ids(Badge().RewardChallengeList), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(ServerNotices::GetRewardChallengeCount(ListCategory::Daily), 1);
    EXPECT_EQ(ServerNotices::GetRewardChallengeCount(ListCategory::Quest), 1);
    EXPECT_EQ(ServerNotices::GetRewardChallengeCount(ListCategory::Event), 0);
    EXPECT_EQ(seams.steps, (net_request_test::Steps{"OverwriteNotReceivedPresentList(0)",
                                                    "OverwriteNotReceivedPresentList(0)"}));
}

TEST_F(ServerNoticesTest, ANoticeWithoutBadgesStillReplacesThePresents) {
    ServerNotices::ApplyServerResponseParam(net::wire::UserNotify{{{NewExchange{"5", "2026-03-01 00:00:00"}}, {}, {}}, {}});
    net::wire::UserNotify presentsOnly;
    presentsOnly.AdminPresentList.resize(2);
    ServerNotices::ApplyServerResponseParam(presentsOnly);
    EXPECT_EQ(Ids(Badge().NewExchangeList), std::vector<int32_t>{5});
    EXPECT_EQ(seams.steps.back(), "OverwriteNotReceivedPresentList(2)");
}

TEST_F(ServerNoticesTest, LeavesOutNewDailyChallengesOfABeginner) {
    SaveData::IsBeginner() = true;
    net::wire::UserBadge badge;
    badge.NewChallenges = {ChallengeBadge{"1", "Daily", {}}, ChallengeBadge{"2", "Quest", {}}};
    ServerNotices::ApplyBadge(Badge(), badge);
    EXPECT_EQ(Ids(Badge().NewChallengeList), std::vector<int32_t>{2});
    EXPECT_TRUE(ServerNotices::ChallengeShouldPutNewLabel(ListCategory::Quest));
    EXPECT_FALSE(ServerNotices::ChallengeShouldPutNewLabel(ListCategory::Daily));

    SaveData::IsBeginner() = false;
    ServerNotices::ApplyBadge(Badge(), badge);
    EXPECT_EQ(Ids(Badge().NewChallengeList), (std::vector<int32_t>{1, 2}));
    ServerNotices::RemoveChallengeFromNewLabelTargets(1);
    ServerNotices::RemoveChallengeFromNewLabelTargets(2);
    EXPECT_FALSE(ServerNotices::ChallengeShouldPutNewLabel());
}

TEST_F(ServerNoticesTest, KeepsAnEntryUntilAMomentAfterItsEnd) {
    const DateTime end = At("2026-03-04 12:00:00");
    Badge().NewExchangeList = {{1, end}};
    Badge().NewChallengeList = {{2, ListCategory::Event, end}};
    Badge().RewardChallengeList = {{3, ListCategory::Event, end + std::chrono::seconds(1)}};
    seams.clock.now = end;
    ServerNotices::RemoveExpiredBadges();
    EXPECT_EQ(Badge().NewExchangeList.size(), 1u);
    EXPECT_EQ(Badge().NewChallengeList.size(), 1u);

    seams.clock.now = end + std::chrono::microseconds(1);
    ServerNotices::RemoveExpiredBadges();
    EXPECT_TRUE(Badge().NewExchangeList.empty());
    EXPECT_TRUE(Badge().NewChallengeList.empty());
    EXPECT_EQ(Ids(Badge().RewardChallengeList), std::vector<int32_t>{3});
}

TEST_F(ServerNoticesTest, PutsAnExchangeBadgeOnlyOnAnOpenExchange) {
    seams.notices.rows = {{1, ExchangeType::Quest}, {2, ExchangeType::Alchemy}, {3, ExchangeType::Event}};
    Badge().NewExchangeList = {{1, ZeroDateTime()}, {2, ZeroDateTime()}};
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge(1)) << "closed";
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge());
    seams.notices.open = {1, 2, 3};
    EXPECT_TRUE(ServerNotices::ExchangeShouldPutBadge(1));
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge(3)) << "open but without an entry";
    EXPECT_TRUE(ServerNotices::AlchemyGenerationShouldPutBadge());

    ServerNotices::RemoveExchangeFromBadgeTargets(1);
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge()) << "the alchemy exchange does not count";
    EXPECT_TRUE(ServerNotices::AlchemyGenerationShouldPutBadge());
}

TEST_F(ServerNoticesTest, RemovesCollectedRewardsAndClearsEveryList) {
    Badge().RewardChallengeList = {{1, ListCategory::Daily, ZeroDateTime()}, {2, ListCategory::Daily, ZeroDateTime()},
                                   {1, ListCategory::Quest, ZeroDateTime()}};
    const int32_t collected[] = {1};
    ServerNotices::RemoveChallengesFromRewardTargets(collected);
    EXPECT_EQ(Ids(Badge().RewardChallengeList), std::vector<int32_t>{2});
    EXPECT_EQ(ServerNotices::GetRewardChallengeCount(), 1);
    Badge().NewExchangeList = {{1, ZeroDateTime()}};
    ServerNotices::Clear();
    EXPECT_TRUE(Badge().NewExchangeList.empty());
    EXPECT_TRUE(Badge().RewardChallengeList.empty());
}

}  // namespace
