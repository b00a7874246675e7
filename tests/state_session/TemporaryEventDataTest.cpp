// The session's event holder: the four date lookups of a period by id, and the holders the in-app links
// leave for the possession and growth screens.

#include "state/session/TemporaryEventData.h"

#include "state/session/TemporaryEnhancementData.h"
#include "state/session/TemporaryPossessionData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a period from raw date texts without checking them, so that unreadable dates reach the
// look-ups as they are.
net::wire::QuestEventPeriodListData EventPeriod(int32_t id, const char* gateOpen, const char* startAt, const char* endAt,
                                                const char* gateClose) {
    net::wire::QuestEventPeriodListData period;
    period.id = id;
    period.gate_open = gateOpen;
    period.start_at = startAt;
    period.end_at = endAt;
    period.gate_close = gateClose;
    return period;
}

/// Period 1 twice (the first counts), period 2 with dates that do not read, period 3 without dates.
TemporaryEventData::PeriodList EventPeriods() {
    // Period 3 covers two kinds of absence: start_at and gate_close stay as empty texts, while the
    // two resets below leave gate_open and end_at without a value.
    auto missing = EventPeriod(3, "", "", "", "");
    missing.gate_open.reset();
    missing.end_at.reset();
    // The second period with id 1 has 2030 dates throughout, so a look-up that took the last match
    // would give a visibly different answer.
    return {EventPeriod(1, "2026-12-01 00:00:00", "2026-12-01 15:00:00", "2027-01-15 15:00:00", "2027-01-20 15:00:00"),
            EventPeriod(2, "soon", "2027-02-01", "2027-13-15 15:00:00", "\"2027-02-20 15:00:00\""),
            EventPeriod(1, "2030-01-01 00:00:00", "2030-01-01 00:00:00", "2030-01-01 00:00:00", "2030-01-01 00:00:00"),
            missing};
}

using Lookup = engine::Result<DateTime> (*)(int32_t);

// One row per look-up and id. The member lookup points to one of the four static getters, so a
// single test body serves them all.
struct EventDateCase {
    const char* what;
    Lookup lookup;
    int32_t id;
    // Text that the test parses into the expected date. Without a value, the look-up has to return
    // an error that names the id.
    std::optional<const char*> date;  // none: the lookup fails
};

class TemporaryEventDataLookup : public testing::TestWithParam<EventDateCase> {
protected:
    // The period list is static and outlives a test, so it is reset before it is filled and again
    // in TearDown.
    void SetUp() override {
        TemporaryEventData::Reset();
        TemporaryEventData::QuestEventPeriodList() = EventPeriods();
    }
    void TearDown() override { TemporaryEventData::Reset(); }
};

TEST_P(TemporaryEventDataLookup, AnswersFromTheFirstPeriodWithTheIdOrFails) {
    const EventDateCase& lookup = GetParam();
    const auto date = lookup.lookup(lookup.id);
    // Stops the test when success or failure is not as expected, so the lines below read the date
    // only after a success and the error only after a failure.
    ASSERT_EQ(date.Ok(), lookup.date.has_value()) << date.Error();
    // The expected text goes through TryParseDateTime, so dates are compared as values and not as
    // text. This lets the bare 2027-02-01 of period 2 equal its midnight.
    if (lookup.date) EXPECT_EQ(*date, TryParseDateTime(*lookup.date).value());
    else EXPECT_NE(date.Error().find(std::to_string(lookup.id)), std::string::npos) << date.Error();
}

// Period 2 fails for three different reasons: a word, month 13, and quotation marks around an
// otherwise readable date. Ids 4 and 10 are in no period, so they fail before any date is read.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryEventDataLookup,
    testing::Values(
        EventDateCase{"gate_open_of_the_first_period_one", TemporaryEventData::GetGateOpen, 1, "2026-12-01 00:00:00"},
        EventDateCase{"start_at_of_the_first_period_one", TemporaryEventData::GetStartAt, 1, "2026-12-01 15:00:00"},
        EventDateCase{"end_at_of_the_first_period_one", TemporaryEventData::GetEndAt, 1, "2027-01-15 15:00:00"},
        EventDateCase{"gate_close_of_the_first_period_one", TemporaryEventData::GetGateClose, 1, "2027-01-20 15:00:00"},
        EventDateCase{"a_date_alone_reads_as_its_midnight", TemporaryEventData::GetStartAt, 2, "2027-02-01 00:00:00"},
        EventDateCase{"a_word_is_no_date", TemporaryEventData::GetGateOpen, 2, std::nullopt},
        EventDateCase{"a_month_out_of_range_is_no_date", TemporaryEventData::GetEndAt, 2, std::nullopt},
        EventDateCase{"a_quoted_date_is_no_date", TemporaryEventData::GetGateClose, 2, std::nullopt},
        EventDateCase{"an_empty_text_is_no_date", TemporaryEventData::GetStartAt, 3, std::nullopt},
        EventDateCase{"a_missing_text_is_no_date", TemporaryEventData::GetEndAt, 3, std::nullopt},
        EventDateCase{"an_id_no_period_has", TemporaryEventData::GetGateOpen, 4, std::nullopt},
        EventDateCase{"the_attribute_boss_battle_id_without_its_period", TemporaryEventData::GetEndAt, 10, std::nullopt}),
    testing_support::NameFromWhat{});

TEST(TemporaryEventData, StartsEmptyAndAResetForgetsTheListTheEventTopAndTheLink) {
    // This test has no fixture, and the holder is static, so it clears what an earlier test may
    // have left.
    TemporaryEventData::Reset();
    EXPECT_TRUE(TemporaryEventData::QuestEventPeriodList().empty());
    EXPECT_FALSE(TemporaryEventData::EventTop().has_value());
    EXPECT_EQ(TemporaryEventData::BannaerLinkQuestEvent(), "");
    TemporaryEventData::QuestEventPeriodList() = EventPeriods();
    // The event top is optional: emplace creates it first, and the point value is then set on the
    // new object.
    TemporaryEventData::EventTop().emplace().EventPoint = 120;
    TemporaryEventData::BannaerLinkQuestEvent() = "attribute_boss_battle";
    TemporaryEventData::Reset();
    EXPECT_TRUE(TemporaryEventData::QuestEventPeriodList().empty());
    EXPECT_FALSE(TemporaryEventData::EventTop().has_value());
    EXPECT_EQ(TemporaryEventData::BannaerLinkQuestEvent(), "");
}

// Both holders are first moved off their defaults, so the checks at the end can pass only if the
// resets restore them. Each holder has its own Reset, and calling one is not assumed to cover the
// other.
TEST(TemporaryEventData, ThePreselectionHoldersStartOnTheirDefaultsAndResetToThem) {
    TemporaryPossessionData::DeeplinkCategory() = PossessionCategory::Equipment;
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::AwakeningCharacter;
    TemporaryPossessionData::Reset();
    TemporaryEnhancementData::Reset();
    EXPECT_EQ(TemporaryPossessionData::DeeplinkCategory(), PossessionCategory::Item);
    EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), EnhancementTopItem::None);
}

}  // namespace
