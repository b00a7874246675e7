// The present box's rules: the opening tab, page counts, the received log's trim and the division of a
// receive answer.

#include "events/present/PresentBoxRules.h"

#include "PossessionRows.h"
#include "RewardRows.h"
#include "content/MasterItem.h"
#include "engine/Log.h"
#include "net/RewardRecords.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/possession/SavePresent.h"
#include "state/possession/SavePresentReceiveLog.h"
#include "state/session/TemporaryReward.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// SetUp registers this id as a key item in the master data, and the presents and reward rows built
// here use it, so they refer to an item that exists.
constexpr int32_t BoxItemId = 5;

// The time handed to the rules is a fixed local one, so the trim limit and the sort orders can be
// checked to the minute.
DateTime BoxRulesNow() { return DateTime{date::local_days{date::year{2026} / 12 / 30}} + 10h; }

// The id also sets the age: present 3 was created three hours before now. Leaving out the expiry
// makes a present of the limitless tab; giving one makes it limited.
std::shared_ptr<SavePresent> BoxPresent(int32_t id, std::optional<DateTime> expire = std::nullopt) {
    auto present = std::make_shared<SavePresent>();
    present->id = id;
    present->present_id = BoxItemId;
    present->present_type = net::wire::PresentType::Item;
    present->present_num = 1;
    present->created_time = BoxRulesNow() - std::chrono::hours{id};
    present->expire_time = expire;
    return present;
}

std::shared_ptr<SavePresent> LogEntry(int32_t id, std::optional<DateTime> received) {
    auto present = BoxPresent(id);
    present->received_time = received;
    return present;
}

std::vector<int32_t> BoxIds(const SaveData::List<SavePresent>& presents) {
    std::vector<int32_t> ids;
    for (const auto& present : presents) ids.push_back(present->id);
    return ids;
}

struct PresentBoxRulesTest : possession_rows::PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        GameConfig::Reset();
        PlayerCaches::Reset();
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
        MasterData::itemList().insert_or_assign(BoxItemId,
                                                std::make_shared<MasterItem>(BoxItemId, "Key", ItemType::Key, ""));
        // The sink captures this fixture and gathers log lines for tests that look for a message.
        // TearDown must take it away, or a later log call would write through a dead pointer.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    void TearDown() override {
        engine::SetLogSink({});
        PlayerCaches::Reset();
        GameConfig::Reset();
        PossessionTest::TearDown();
    }
    TempFolder folder;
    std::string logged;
};

struct OpeningTabCase {
    int32_t limitless;
    int32_t limited;
    PresentBoxTab tab;
};

struct PresentBoxRulesOpeningTab : testing::TestWithParam<OpeningTabCase> {};

TEST_P(PresentBoxRulesOpeningTab, OpensOnTheFirstServerTabHoldingPresents) {
    EXPECT_EQ(PresentBoxRules::OpeningTab({0, GetParam().limitless, GetParam().limited}), GetParam().tab);
}

// Limited opens in the one case where limitless is empty and limited is not. With both empty the
// box falls back to the limitless tab.
INSTANTIATE_TEST_SUITE_P(Badges, PresentBoxRulesOpeningTab,
                         testing::Values(OpeningTabCase{0, 3, PresentBoxTab::LimitedList},
                                         OpeningTabCase{0, 0, PresentBoxTab::LimitlessList},
                                         OpeningTabCase{2, 3, PresentBoxTab::LimitlessList},
                                         OpeningTabCase{1, 0, PresentBoxTab::LimitlessList}));

// The badge holds the total, limitless and limited counts in that order: 21 and 40 presents give
// two pages each, while the total of 61 would give four. The received tab ignores the badge and
// counts its 20 log entries as one page.
TEST_F(PresentBoxRulesTest, EachTabCountsItsPagesFromItsOwnCount) {
    SaveData::PresentBadge() = {61, 21, 40};
    for (int i = 0; i < 20; ++i) SaveData::ReceivedPresentList().push_back(LogEntry(i, BoxRulesNow()));
    EXPECT_EQ(PresentBoxRules::PageCount(PresentBoxTab::LimitlessList), 2);
    EXPECT_EQ(PresentBoxRules::PageCount(PresentBoxTab::LimitedList), 2);
    EXPECT_EQ(PresentBoxRules::PageCount(PresentBoxTab::ReceivedList), 1);
    SaveData::PresentBadge() = {0, 0, 0};
    EXPECT_EQ(PresentBoxRules::PageCount(PresentBoxTab::LimitlessList), 1);
}

struct TrimCase {
    std::chrono::seconds age;
    bool kept;
};

struct PresentBoxRulesTrim : PresentBoxRulesTest, testing::WithParamInterface<TrimCase> {};

TEST_P(PresentBoxRulesTrim, KeepsEntriesReceivedAtMostThreeDaysAgo) {
    SaveData::List<SavePresent> log{LogEntry(1, BoxRulesNow() - GetParam().age)};
    PresentBoxRules::TrimReceivedLog(log, BoxRulesNow());
    EXPECT_EQ(log.size(), GetParam().kept ? 1u : 0u);
}

// Exactly 72 hours is still kept and one minute more is dropped. The negative age is an entry
// stamped an hour after now, which also stays.
INSTANTIATE_TEST_SUITE_P(Ages, PresentBoxRulesTrim,
                         testing::Values(TrimCase{72h + 1min, false}, TrimCase{72h, true}, TrimCase{0s, true},
                                         TrimCase{71h + 59min, true}, TrimCase{-1h, true}));

// A null entry must go as well; BoxIds would otherwise dereference it.
TEST_F(PresentBoxRulesTest, TrimDropsEntriesWithoutAReceivedTime) {
    SaveData::List<SavePresent> log{LogEntry(1, std::nullopt), LogEntry(2, BoxRulesNow()), nullptr};
    PresentBoxRules::TrimReceivedLog(log, BoxRulesNow());
    EXPECT_EQ(BoxIds(log), (std::vector<int32_t>{2}));
}

// The entries are stored in append order, so cutting 250 down to 200 removes ids 0 to 49 and
// leaves 50 at the front.
TEST_F(PresentBoxRulesTest, AStoredLogOf250RecentEntriesKeepsTheLast200Appended) {
    SaveData::List<SavePresent> stored;
    for (int i = 0; i < 250; ++i) stored.push_back(LogEntry(i, BoxRulesNow() - 1h));
    SavePresentReceiveLog::Write(stored);
    PresentBoxRules::LoadReceivedLog(BoxRulesNow());
    const auto& log = SaveData::ReceivedPresentList();
    ASSERT_EQ(log.size(), 200u);
    EXPECT_EQ(log.front()->id, 50);
    EXPECT_EQ(log.back()->id, 249);
}

// The entry already in memory shows that a failed load clears the list instead of leaving the old
// log in place.
TEST_F(PresentBoxRulesTest, AnUnreadableStoredLogReadsAsEmptyAndIsLogged) {
    SaveData::ReceivedPresentList().push_back(LogEntry(1, BoxRulesNow()));
    PlayerCaches::SetString(SavePresentReceiveLog::Key, "{not json");
    PresentBoxRules::LoadReceivedLog(BoxRulesNow());
    EXPECT_TRUE(SaveData::ReceivedPresentList().empty());
    EXPECT_NE(logged.find("received log unreadable"), std::string::npos) << logged;
}

// Entries 1 and 3 share a time, so the later appended 3 comes first. The last argument is a row
// offset, not a page number: size 2 from offset 1 gives rows 4 and 3, and an offset past the end
// gives an empty page.
TEST_F(PresentBoxRulesTest, TheReceivedTabShowsNewestFirstAndTheLaterAppendedFirstAmongEqualTimes) {
    SaveData::ReceivedPresentList() = {LogEntry(1, BoxRulesNow() - 2h), LogEntry(2, BoxRulesNow()),
                                       LogEntry(3, BoxRulesNow() - 2h), LogEntry(4, BoxRulesNow() - 1h)};
    EXPECT_EQ(BoxIds(PresentBoxRules::PagePresents(PresentBoxTab::ReceivedList, 20, 0)),
              (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(BoxIds(PresentBoxRules::PagePresents(PresentBoxTab::ReceivedList, 2, 1)), (std::vector<int32_t>{4, 3}));
    EXPECT_TRUE(PresentBoxRules::PagePresents(PresentBoxTab::ReceivedList, 20, 20).empty());
}

// Both server tabs read the same list and split it by whether an expiry is set. Present 4 expires
// in one hour and 2 in five, hence their order.
TEST_F(PresentBoxRulesTest, TheServerTabsSortBySoonestExpiryAndNewestCreation) {
    SaveData::NotReceivedPresentList() = {BoxPresent(1), BoxPresent(2, BoxRulesNow() + 5h), BoxPresent(3),
                                          BoxPresent(4, BoxRulesNow() + 1h)};
    EXPECT_EQ(BoxIds(PresentBoxRules::PagePresents(PresentBoxTab::LimitedList, 20, 0)), (std::vector<int32_t>{4, 2}));
    // Created one hour before now per id: the lower id is the newer.
    EXPECT_EQ(BoxIds(PresentBoxRules::PagePresents(PresentBoxTab::LimitlessList, 20, 0)), (std::vector<int32_t>{1, 3}));
}

std::shared_ptr<TemporaryReward> Granted(int32_t number) {
    return std::make_shared<TemporaryReward>(reward_rows::Reward("1", BoxItemId, number));
}

// A reward row carrying a user present is how the answer says that the present went back to the
// box instead of being granted.
std::shared_ptr<TemporaryReward> Returned(int32_t presentId) {
    auto row = reward_rows::Reward("1", BoxItemId, 1);
    row.UserPresent = reward_rows::Present(presentId, "1", BoxItemId, 1);
    return std::make_shared<TemporaryReward>(row);
}

// Target 11 is granted, 12 expires and 13 comes back; 14 is not a target. Received and expired
// presents both leave their counts: limitless falls from 4 to 3 for 11, limited from 2 to 1 for
// 12, and the total from 6 to 4. The returned one stays counted.
TEST_F(PresentBoxRulesTest, ThreePresentsOneExpiredOneReturnedReceiveOne) {
    SaveData::PresentBadge() = {6, 4, 2};
    const auto kept = BoxPresent(11);
    const auto expired = BoxPresent(12, BoxRulesNow() + 1h);
    const auto returned = BoxPresent(13);
    SaveData::NotReceivedPresentList() = {kept, expired, returned, BoxPresent(14)};
    const SaveData::List<SavePresent> targets{kept, expired, returned};
    const auto granted = Granted(1);
    const auto back = Returned(13);

    const auto outcome = PresentBoxRules::DivideReceive(targets, {granted, back}, {12});
    EXPECT_EQ(BoxIds(outcome.received), (std::vector<int32_t>{11}));
    EXPECT_EQ(BoxIds(outcome.expired), (std::vector<int32_t>{12}));
    ASSERT_EQ(outcome.shownRewards.size(), 1u);
    EXPECT_EQ(outcome.shownRewards.front(), granted);
    EXPECT_TRUE(outcome.notReceivedItemExists);
    EXPECT_FALSE(outcome.deletedItemExists);

    // Taking the outcome stamps the received time on the shared present, so kept shows it, and
    // writes the log to storage, which is read back below.
    PresentBoxRules::TakeReceive(outcome, BoxRulesNow());
    EXPECT_EQ(SaveData::PresentBadge().all, 4);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 3);
    EXPECT_EQ(SaveData::PresentBadge().limited, 1);
    EXPECT_EQ(BoxIds(SaveData::ReceivedPresentList()), (std::vector<int32_t>{11}));
    EXPECT_EQ(kept->received_time, BoxRulesNow());
    // The returned present stays, and the reward put its record back beside it.
    EXPECT_EQ(BoxIds(SaveData::NotReceivedPresentList()), (std::vector<int32_t>{13, 14, 13}));
    auto stored = SavePresentReceiveLog::Read();
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    EXPECT_EQ(BoxIds(stored.Value()), (std::vector<int32_t>{11}));
}

// An unknown id in the answer must not hold back a target: both count as received, and the
// returned reward is still kept out of the shown ones.
TEST_F(PresentBoxRulesTest, AReturnedPresentMatchingNoTargetMarksNoneAndIsLogged) {
    const auto outcome = PresentBoxRules::DivideReceive({BoxPresent(1), BoxPresent(2)}, {Returned(77)}, {});
    EXPECT_EQ(BoxIds(outcome.received), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(outcome.shownRewards.empty());
    EXPECT_NE(logged.find("returned present 77 matches no target"), std::string::npos) << logged;
}

// With a duplicated id the answer cannot tell which copy came back, so neither is taken as
// received.
TEST_F(PresentBoxRulesTest, AReturnedPresentMatchingSeveralTargetsLeavesAllOfThemUnreceived) {
    const auto outcome = PresentBoxRules::DivideReceive({BoxPresent(5), BoxPresent(6), BoxPresent(5)}, {Returned(5)}, {});
    EXPECT_EQ(BoxIds(outcome.received), (std::vector<int32_t>{6}));
    EXPECT_NE(logged.find("matches 2 targets"), std::string::npos) << logged;
}

// 199 entries and 3 new ones make 202, so the oldest two, 1000 and 1001, fall off the front and
// the new ones stay at the back.
TEST_F(PresentBoxRulesTest, TakingAReceiveCapsTheLogAt200) {
    for (int i = 0; i < 199; ++i) SaveData::ReceivedPresentList().push_back(LogEntry(1000 + i, BoxRulesNow()));
    SaveData::PresentBadge() = {3, 3, 0};
    const SaveData::List<SavePresent> targets{BoxPresent(1), BoxPresent(2), BoxPresent(3)};
    PresentBoxRules::TakeReceive(PresentBoxRules::DivideReceive(targets, {Granted(1)}, {}), BoxRulesNow());
    ASSERT_EQ(SaveData::ReceivedPresentList().size(), 200u);
    EXPECT_EQ(SaveData::ReceivedPresentList().front()->id, 1002);
    EXPECT_EQ(SaveData::ReceivedPresentList().back()->id, 3);
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
}

struct DateCase {
    DateTime time;
    const char* day;
    const char* clock;
};

struct PresentBoxRulesDates : testing::TestWithParam<DateCase> {};

TEST_P(PresentBoxRulesDates, FillsTheTemplatesInTwoDigits) {
    EXPECT_EQ(PresentBoxRules::FillYearMonthDay("<year>/<month>/<day>", GetParam().time), GetParam().day);
    EXPECT_EQ(PresentBoxRules::FillHourMinute("<hour>:<minute>", GetParam().time), GetParam().clock);
}

// Single digits are padded with a zero, midnight reads 00:00, and seconds are cut off: 23:59:59
// stays 23:59 and does not round into the next year.
INSTANTIATE_TEST_SUITE_P(
    Times, PresentBoxRulesDates,
    testing::Values(DateCase{DateTime{date::local_days{date::year{2027} / 3 / 5}} + 5h + 7min, "2027/03/05", "05:07"},
                    DateCase{DateTime{date::local_days{date::year{2026} / 12 / 31}} + 23h + 59min + 59s, "2026/12/31", "23:59"},
                    DateCase{DateTime{date::local_days{date::year{2026} / 1 / 1}}, "2026/01/01", "00:00"}));

}  // namespace
