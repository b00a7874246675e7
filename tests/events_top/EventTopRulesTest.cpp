// The event top's rules: the countdown's one unit, the points to the next reward, the treasure count's
// cap, the layout by kind, and the rows the panels and buttons look up.

#include "events/top/EventTopRules.h"

#include "EventTopTestRows.h"
#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using events_top_test::ClearEventRows;
using events_top_test::PutEventRows;

// The input is in microseconds, the finest unit the cases need, so hours, minutes, seconds and
// milliseconds all convert to it without loss.
struct EventTimeLeftCase {
    std::chrono::microseconds left;
    EventTimeLeft shown;
};

// What is left over below the chosen unit is dropped, not rounded: 47h 59min is one full day of 24
// hours and shows 1 day, and 59s 999ms shows 59 seconds. Below one full second there is no "0
// seconds"; 999ms already counts as expired, as do zero and negative times.
TEST(EventTopRules, TheCountdownShowsTheLargestUnitOfAtLeastOne) {
    const std::vector<EventTimeLeftCase> cases{
        {25h, {EventTimeUnit::Days, 1}},
        {47h + 59min, {EventTimeUnit::Days, 1}},
        {72h + 5s, {EventTimeUnit::Days, 3}},
        {23h + 59min + 59s, {EventTimeUnit::Hours, 23}},
        {1h, {EventTimeUnit::Hours, 1}},
        {59min + 59s, {EventTimeUnit::Minutes, 59}},
        {1min, {EventTimeUnit::Minutes, 1}},
        {59s + 999ms, {EventTimeUnit::Seconds, 59}},
        {1s, {EventTimeUnit::Seconds, 1}},
        {999ms, {EventTimeUnit::Expired, 0}},
        {0s, {EventTimeUnit::Expired, 0}},
        {-1s, {EventTimeUnit::Expired, 0}},
        {-30h, {EventTimeUnit::Expired, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventTopRules::TimeLeft(c.left), c.shown) << c.left.count() << " us left";
}

struct EventNextPointsCase {
    int64_t total;
    std::vector<int32_t> thresholds;
    int64_t next;
};

// The comparison is strict. A total of 120 against 100, 300, 500 stops at 300 and gives 300 - 120
// = 180, while a total of exactly 100 skips the 100 and gives 200. At 500 no threshold lies above,
// so the total itself comes back, as it does for an empty list.
TEST(EventTopRules, TheNextPointsAreTheFirstThresholdAboveTheTotalLessTheTotalOrElseTheTotal) {
    const std::vector<EventNextPointsCase> cases{
        {120, {100, 300, 500}, 180},
        {250, {100, 200}, 250},
        {0, {100, 300}, 100},
        {100, {100, 300}, 200},
        {499, {100, 300, 500}, 1},
        {500, {100, 300, 500}, 500},
        {50, {}, 50},
        // Table order, not the smallest: the first row above the total wins.
        {120, {500, 300}, 380},
    };
    for (const auto& c : cases) EXPECT_EQ(EventTopRules::NextPoints(c.total, c.thresholds), c.next) << c.total;
}

// The count is held at both ends: 12000 comes down to 9999 and -3 comes up to 0.
TEST(EventTopRules, ATreasureCountIsCappedAt9999) {
    const std::vector<std::pair<int32_t, int32_t>> cases{{12000, 9999}, {10000, 9999}, {9999, 9999}, {1, 1}, {0, 0}, {-3, 0}};
    for (const auto& [owned, shown] : cases) EXPECT_EQ(EventTopRules::TreasureCount(owned), shown) << owned;
}

// The last row casts a bare 9 into the enum, so a kind outside the named rows must fall to
// Unplaced and get no sub panel.
TEST(EventTopRules, EachKindHasItsLayoutAndOnlyScenarioAndBossEventsTheOrdinarySubPanel) {
    const std::vector<std::tuple<QuestEventType, EventTopLayout, bool>> cases{
        {QuestEventType::NotEvent, EventTopLayout::Unplaced, false},
        {QuestEventType::ScenarioEvent, EventTopLayout::Ordinary, true},
        {QuestEventType::BossEvent, EventTopLayout::Ordinary, true},
        {QuestEventType::RankingEvent, EventTopLayout::Unplaced, false},
        {QuestEventType::EvilGodEvent, EventTopLayout::ElementBattle, false},
        {QuestEventType::KeyEvent, EventTopLayout::Key, false},
        {static_cast<QuestEventType>(9), EventTopLayout::Unplaced, false},
    };
    for (const auto& [type, layout, ordinary] : cases) {
        EXPECT_EQ(EventTopRules::LayoutOf(type), layout) << static_cast<int>(type);
        EXPECT_EQ(EventTopRules::HasOrdinarySubPanel(type), ordinary) << static_cast<int>(type);
    }
}

// Five digits are a minimum width filled with zeros. A longer id is not cut, so 123456 keeps its
// six digits.
TEST(EventTopRules, TheEventBundleCarriesTheIdInFiveDigits) {
    EXPECT_EQ(EventTopRules::EventBundlePath(1), "Download/Event/Pack_ev00001");
    EXPECT_EQ(EventTopRules::EventBundlePath(10), "Download/Event/Pack_ev00010");
    EXPECT_EQ(EventTopRules::EventBundlePath(123456), "Download/Event/Pack_ev123456");
}

// The rows live in static tables shared by the whole test program, so each test fills them and
// empties them again. The end passed in lies some three thousand years after the default DateTime.
struct EventTopRulesRowsTest : testing::Test {
    void SetUp() override { PutEventRows(DateTime{} + 24h * 365 * 3000); }
    void TearDown() override { ClearEventRows(); }
};

TEST_F(EventTopRulesRowsTest, TheButtonsAskForTheEventsOwnExchangeOrTheAlchemyShop) {
    const std::vector<std::tuple<int32_t, bool, std::optional<int32_t>>> cases{
        {1, false, 2}, {1, true, 1}, {2, false, 3}, {10, false, 3}, {10, true, 1},
        // No event row: no exchange of its own, while the alchemy shop is fixed.
        {6, false, std::nullopt}, {6, true, 1}, {99, false, std::nullopt},
    };
    for (const auto& [event, alchemy, exchange] : cases) {
        const auto row = EventTopRules::ExchangeFor(event, alchemy);
        // Comparing ids instead of rows lets a null row become nullopt, so found and missing
        // exchanges share one table.
        EXPECT_EQ(row ? std::optional<int32_t>(row->id()) : std::nullopt, exchange) << event << (alchemy ? " alchemy" : "");
    }
}

TEST_F(EventTopRulesRowsTest, AnExchangeIdWithoutItsRowOpensNothing) {
    // The assignment replaces the whole table, leaving one event row that names exchange 42, for
    // which there is no exchange row.
    MasterData::eventTop() = {events_top_test::EventRow(1, {}, 42)};
    EXPECT_EQ(EventTopRules::ExchangeFor(1, false), nullptr);
}

TEST_F(EventTopRulesRowsTest, TheLookupsTakeTheFirstRowOfThePeriod) {
    // A second period with id 1 goes to the back with another type, so an answer of KeyEvent below
    // would mean that the later row had won.
    TemporaryEventData::QuestEventPeriodList().push_back(
        events_top_test::Period(1, QuestEventType::KeyEvent, DateTime{}));
    EXPECT_EQ(EventTopRules::PeriodType(1), QuestEventType::ScenarioEvent);
    EXPECT_EQ(EventTopRules::PeriodType(99), std::nullopt);
    EXPECT_EQ(EventTopRules::PointThresholds(1), (std::vector<int32_t>{100, 300, 500}));
    EXPECT_TRUE(EventTopRules::PointThresholds(6).empty());
    const auto row = EventTopRules::FindEventTop(1);
    // The row is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(row);
    EXPECT_EQ(EventTopRules::TreasureIds(*row), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(EventTopRules::RuleLink(*row, 1), "event/rule/1");
    EXPECT_EQ(EventTopRules::FindEventTop(6), nullptr);
}

}  // namespace
