#include "gacha/GachaDrawAnswer.h"

#include "net/ResponseData.h"
#include "shell/TutorialSteps.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps both balances in memory. The starting 600 and 40 differ from the 100 and 42 of DrawAnswer,
// so an applied summary is visible in both.
struct DrawAnswerGems final : GemBalance {
    int32_t FreeGems() const override { return free; }
    int32_t PaidGems() const override { return paid; }
    void SetFreeGems(int32_t amount) override { free = amount; }
    void SetPaidGems(int32_t amount) override { paid = amount; }
    int32_t free = 600, paid = 40;
};

// Only TutorialGacha can be pending. Playing a step records its number and clears pending, and the
// passed callback is not run.
struct DrawAnswerTutorial final : TutorialSteps {
    bool IsPlayTutorial(TutorialType type) const override { return pending && type == TutorialType::TutorialGacha; }
    void PlayTutorialLocal(TutorialType type, Action) override {
        marked.push_back(static_cast<int>(type));
        pending = false;
    }
    bool pending = false;
    std::vector<int> marked;
};

net::wire::Reward DrawnReward(const char* id) {
    net::wire::Reward reward;
    reward.reward_type = "2";
    reward.reward_id = id;
    reward.reward_num = "1";
    reward.is_new = "False";
    return reward;
}

net::wire::GachaGroupResponse DrawGroup(const char* id, const char* title) {
    net::wire::GachaGroupResponse group;
    group.id = id;
    group.title = title;
    return group;
}

/// A ten-draw answer: rewards with a repeat, the spent ticket, the gems after it and the counters.
net::wire::ResponseData DrawAnswer() {
    net::wire::ResponseData answer;
    for (const char* id : {"10005", "10001", "10005", "10009"}) answer.RewardList.push_back(DrawnReward(id));
    // Matches the seeded ticket, row 3 of item 4, and carries the new number 6. It is the count
    // that remains after the draw, not the amount spent.
    answer.UserItem = {"3", "4", "6"};
    // The store amounts 12 and 30 add up to 42 paid gems, and the last value gives 100 free gems.
    answer.UserVirtualMoneySummary = {"1", "1", "12", "30", "100"};
    answer.GachaGroupList.push_back(DrawGroup("2", "tickets"));
    // Id 21 is not held yet while id 11 is, so one answer covers both an appended and a replaced
    // history row.
    answer.UserGachaHistoryList.push_back({"21", 3, 20261230, 1});
    answer.UserGachaHistoryList.push_back({"11", 1, 20261230, 5});
    answer.UserGachaGroupHistoryList.push_back({"12", 2, 7});
    return answer;
}

// Returns the ids in list order, because replacing a row also moves it. The history list must have
// been set before.
std::vector<int32_t> HistoryIds() {
    std::vector<int32_t> ids;
    for (const auto& row : *TemporaryData::GachaHistoryList()) ids.push_back(row.id);
    return ids;
}

// The seeds overlap the answer on purpose: ticket row 3, group 2, history 11 and group history 12
// are held already, while group 1 and history 13 are missing from the answer.
struct GachaDrawAnswerTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        TemporaryData::Reset();
        SetGemBalance(&gems);
        SetTutorialSteps(&tutorial);
        auto ticket = std::make_shared<SaveItem>();
        ticket->Id = 3;
        ticket->ItemId = 4;
        ticket->Number = 7;
        SaveData::ItemList().push_back(ticket);
        TemporaryData::SetGachaGroupList({{1, "pick-up", 1, "", "", 0, "", 0}, {2, "old tickets", 2, "", "", 0, "", 1}});
        TemporaryData::SetGachaHistoryList({{11, 1, 20261229, 4}, {13, 2, 20261229, 1}});
        TemporaryData::SetGachaGroupHistoryList({{12, 2, 6}});
    }
    void TearDown() override {
        // The global pointers refer to members of this fixture, so they are cleared before the
        // fixture is destroyed.
        SetTutorialSteps(nullptr);
        SetGemBalance(nullptr);
        TemporaryData::Reset();
        SaveData::Reset();
    }
    DrawAnswerGems gems;
    DrawAnswerTutorial tutorial;
};

TEST_F(GachaDrawAnswerTest, TheRewardsKeepTheAnswersOrderRepeatsIncluded) {
    const auto rewards = GachaDrawAnswer::Apply(DrawAnswer());
    ASSERT_TRUE(rewards) << rewards.Error();
    std::vector<int32_t> ids;
    for (const auto& reward : *rewards) ids.push_back(reward->RewardId());
    EXPECT_EQ(ids, (std::vector<int32_t>{10005, 10001, 10005, 10009}));
}

TEST_F(GachaDrawAnswerTest, TheSpentItemAndTheGemsAreApplied) {
    ASSERT_TRUE(GachaDrawAnswer::Apply(DrawAnswer()));
    EXPECT_EQ(SaveData::GetItemCount(4), 6);
    EXPECT_EQ(gems.free, 100);
    EXPECT_EQ(gems.paid, 42) << "apple plus google";

    // Applied on top of the first answer. The free amount of 1 would show up if the summary were
    // used without its id.
    auto answer = DrawAnswer();
    answer.UserItem = {};
    answer.UserVirtualMoneySummary.id = std::nullopt;
    answer.UserVirtualMoneySummary.free_amount = "1";
    ASSERT_TRUE(GachaDrawAnswer::Apply(answer));
    EXPECT_EQ(SaveData::GetItemCount(4), 6) << "no spent item, no change";
    EXPECT_EQ(gems.free, 100) << "no summary id, no change";
    answer = DrawAnswer();
    // An amount that is not a number skips the summary but does not fail the call, unlike a
    // malformed id.
    answer.UserVirtualMoneySummary.apple_amount = "lots";
    ASSERT_TRUE(GachaDrawAnswer::Apply(answer));
    EXPECT_EQ(gems.paid, 42) << "an unreadable summary keeps both balances";
    EXPECT_EQ(gems.free, 100);
}

// The group list is replaced as a whole and not merged: the answer's single group 2 removes group
// 1. An empty list is the exception and keeps both.
TEST_F(GachaDrawAnswerTest, AnEmptyGroupListKeepsTheGroupsAndAShorterOneReplacesThem) {
    auto answer = DrawAnswer();
    answer.GachaGroupList.clear();
    ASSERT_TRUE(GachaDrawAnswer::Apply(answer));
    EXPECT_EQ(TemporaryData::GachaGroupList()->size(), 2u);
    ASSERT_TRUE(GachaDrawAnswer::Apply(DrawAnswer()));
    ASSERT_EQ(TemporaryData::GachaGroupList()->size(), 1u);
    EXPECT_EQ(TemporaryData::GachaGroupList()->front().title, "tickets");
}

TEST_F(GachaDrawAnswerTest, AHistoryWithANewIdIsAppendedAndOneWithAHeldIdReplacesItsRowAtTheEnd) {
    ASSERT_TRUE(GachaDrawAnswer::Apply(DrawAnswer()));
    // Starting from 11, 13, the new row 21 is appended, then row 11 is taken out and added at the
    // end with its new values, which gives 13, 21, 11.
    EXPECT_EQ(HistoryIds(), (std::vector<int32_t>{13, 21, 11}));
    EXPECT_EQ(TemporaryData::GachaHistoryList()->back().draw_cnt, 5);
    EXPECT_EQ(TemporaryData::GachaHistoryList()->back().data, 20261230);
    ASSERT_EQ(TemporaryData::GachaGroupHistoryList()->size(), 1u);
    EXPECT_EQ(TemporaryData::GachaGroupHistoryList()->front().draw_cnt, 7);
}

TEST_F(GachaDrawAnswerTest, TheTutorialStepIsMarkedOnlyWhileItIsPending) {
    ASSERT_TRUE(GachaDrawAnswer::Apply(DrawAnswer()));
    EXPECT_TRUE(tutorial.marked.empty());
    tutorial.pending = true;
    ASSERT_TRUE(GachaDrawAnswer::Apply(DrawAnswer()));
    // The recorded 6 is the numeric value of TutorialType::TutorialGacha.
    EXPECT_EQ(tutorial.marked, (std::vector<int>{6}));
}

TEST_F(GachaDrawAnswerTest, AnAnswerWithoutItsListsCountsThemAsEmpty) {
    const auto rewards = GachaDrawAnswer::Apply(net::wire::ResponseData{});
    ASSERT_TRUE(rewards) << rewards.Error();
    EXPECT_TRUE(rewards->empty());
    EXPECT_EQ(TemporaryData::GachaGroupList()->size(), 2u);
    EXPECT_EQ(HistoryIds(), (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(SaveData::GetItemCount(4), 7);
}

TEST_F(GachaDrawAnswerTest, AMalformedIdOrSpentItemNumberAppliesNothing) {
    // Each function spoils one field of an otherwise good answer. Since the good parts stay in
    // place, anything applied before the bad field is noticed would show in the checks below.
    const auto breakers = std::vector<void (*)(net::wire::ResponseData&)>{
        [](net::wire::ResponseData& a) { a.GachaGroupList.front().id = "x2"; },
        [](net::wire::ResponseData& a) { a.UserGachaHistoryList.back().id = "1.5"; },
        [](net::wire::ResponseData& a) { a.UserGachaGroupHistoryList.front().id = std::nullopt; },
        [](net::wire::ResponseData& a) { a.UserItem.item_id = "four"; },
        [](net::wire::ResponseData& a) { a.UserItem.number = ""; },
    };
    // With the step pending, a mark set too early would be recorded.
    tutorial.pending = true;
    for (std::size_t index = 0; index < breakers.size(); ++index) {
        // The answer is built anew for each case, but the state is not seeded again, so every
        // failed call must leave it untouched for the next.
        auto answer = DrawAnswer();
        breakers[index](answer);
        EXPECT_FALSE(GachaDrawAnswer::Apply(answer)) << index;
        EXPECT_TRUE(tutorial.marked.empty()) << index;
        EXPECT_EQ(SaveData::GetItemCount(4), 7) << index;
        EXPECT_EQ(gems.free, 600) << index;
        EXPECT_EQ(TemporaryData::GachaGroupList()->size(), 2u) << index;
        EXPECT_EQ(HistoryIds(), (std::vector<int32_t>{11, 13})) << index;
    }
}

}  // namespace
