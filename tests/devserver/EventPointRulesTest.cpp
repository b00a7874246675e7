// The event points of an event quest's end: the points earned with the bonus and the maximum damage,
// the stored total, the point rewards of the thresholds passed into the box, and the reward character
// given once when its points are first reached.

#include "devserver/core/EventPointRules.h"

#include "devserver/core/EventTopRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using devserver::EventPeriodTerms;
using devserver::EventPointRules;
using devserver::EventPointTables;
using nlohmann::json;

constexpr std::int64_t PointQuest = 600001;
constexpr std::int32_t PointPeriod = 6;

// A fixed moment a week before the period's end at 2027-01-15 15:00, so the results do not depend
// on the day the tests run.
std::chrono::system_clock::time_point PointClock() { return std::chrono::sys_days{std::chrono::year{2027} / 1 / 8}; }

/// Quest 600001 of period 6 with 100 clear points; thresholds 100, 300 and 500 (one item reward each,
/// the item id the threshold's points) and the reward character 10003 at 1000 points.
EventPointTables PointTables() {
    EventPointTables tables;
    tables.SetQuest(PointQuest, PointPeriod, 100);
    EventPeriodTerms period;
    period.endAt = "2027-01-15 15:00:00";
    // The points double as the item id, so a present found in the box tells by its present_id
    // which threshold gave it.
    for (const std::int32_t points : {100, 300, 500}) period.thresholds.push_back({points, {{1, points, 2}}});
    period.rewardCharacter = devserver::EventRewardCharacter{10003, 1000};
    tables.SetPeriod(PointPeriod, period);
    return tables;
}

// The answer as it stands before the points are applied. Bonus and MaxDamage are the inputs;
// QuestClear, Point and TotalPoint start at "0" and have to be overwritten. Numbers travel as
// strings, which lets the cases pass empty or malformed ones.
json EndAnswer(std::string bonus, std::string maxDamage) {
    return {{"EventPoint", {{"Bonus", bonus}, {"QuestClear", "0"}, {"MaxDamage", maxDamage}, {"Point", "0"}, {"TotalPoint", "0"}}},
            {"AdmissionFlag", false},
            {"PointRewardList", json::array()}};
}

// A row without a present_id gives an empty string, so it shows up as a mismatch instead of an
// exception.
std::vector<std::string> PresentIds(const json& list) {
    std::vector<std::string> ids;
    for (const json& row : list) ids.push_back(row.value("present_id", ""));
    return ids;
}

// The inputs are the bonus, the damage and the points held before; the rest is what the answer
// must say. The answered bonus is separate because an unusable one is replaced by 1.
struct EarnCase {
    const char* name;
    std::string bonus;
    std::string maxDamage;
    std::int64_t before;
    std::string answeredBonus;
    std::string point;
    std::string total;
    std::vector<std::string> presents;
};

void PrintTo(const EarnCase& c, std::ostream* out) { *out << c.name; }

struct EventPointRulesEarn : testing::TestWithParam<EarnCase> {};

TEST_P(EventPointRulesEarn, TheQuestEarnsItsPointsAndTheThresholdsPassedGoToTheBox) {
    const EarnCase& c = GetParam();
    json state = {{"UserData", json::object()}};
    devserver::EventTopRules::SetPoints(state, PointPeriod, c.before);
    json answer = EndAnswer(c.bonus, c.maxDamage);
    // Changes both the state and the answer, so each result is checked in both places below: the
    // total in the stored points, the presents in the box.
    EventPointRules::ApplyQuestEnd(PointTables(), PointQuest, PointClock(), state, answer);
    const json& points = answer["EventPoint"];
    EXPECT_EQ(points["Bonus"], c.answeredBonus);
    EXPECT_EQ(points["QuestClear"], "100");
    EXPECT_EQ(points["Point"], c.point);
    EXPECT_EQ(points["TotalPoint"], c.total);
    EXPECT_EQ(std::to_string(devserver::EventTopRules::Points(state, PointPeriod)), c.total) << "the total is stored";
    EXPECT_EQ(PresentIds(answer["PointRewardList"]), c.presents);
    // When nothing was given and the list does not exist, the lookup creates a null value, which
    // iterates as empty and matches a case without presents.
    EXPECT_EQ(PresentIds(state["UserData"]["UserPresentList"]), c.presents) << "in the box";
    EXPECT_EQ(answer["AdmissionFlag"], false);
}

// The points earned are 100 times the bonus plus the damage: 100 × 2 + 35 = 235, and 100 × 1.5 + 1
// = 151, which on top of 33 makes 184. A threshold counts when it lies above the old total and not
// above the new one: from 100 to 300 gives 300 but not 100 again, and from 120 to 520 gives 300
// and 500. A bonus of "0" or "x" counts as 1, and a damage of "" or "-5" as 0. The totals stay
// below 1000, so no character joins.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventPointRulesEarn,
    testing::Values(EarnCase{"FirstClear", "1", "0", 0, "1", "100", "100", {"100"}},
                    EarnCase{"BonusAndDamage", "2", "35", 0, "2", "235", "235", {"100"}},
                    EarnCase{"HalfBonusRoundsDown", "1.5", "1", 33, "1.5", "151", "184", {"100"}},
                    EarnCase{"ReachedAtEqualPoints", "2", "0", 100, "2", "200", "300", {"300"}},
                    EarnCase{"TwoThresholdsAtOnce", "4", "0", 120, "4", "400", "520", {"300", "500"}},
                    EarnCase{"NoBonusReadsOne", "0", "", 500, "1", "100", "600", {}},
                    EarnCase{"NotANumberReadsOne", "x", "-5", 0, "1", "100", "100", {"100"}}),
    [](const testing::TestParamInfo<EarnCase>& info) { return std::string(info.param.name); });

TEST(EventPointRules, TheRewardCharacterJoinsOnceWhenItsPointsAreFirstReached) {
    json state = {{"UserData", {{"UserCharacterList", json::array({{{"id", "4"}, {"chara_id", "10001"}}})}}}};
    // One clear earns 100, so 950 becomes 1050 and passes the 1000 points of the reward character.
    devserver::EventTopRules::SetPoints(state, PointPeriod, 950);
    json first = EndAnswer("1", "0");
    EventPointRules::ApplyQuestEnd(PointTables(), PointQuest, PointClock(), state, first);
    EXPECT_EQ(first["AdmissionFlag"], true);
    // Asserted because the next line reads the second entry. The new row gets the id 5, following
    // the 4 already in the list.
    ASSERT_EQ(first["UserCharacterList"].size(), 2u);
    const json& joined = first["UserCharacterList"][1];
    EXPECT_EQ(joined["id"], "5");
    EXPECT_EQ(joined["chara_id"], "10003");
    EXPECT_EQ(joined["expire_time"], "\"2027-01-15 15:00:00\"") << "the period's end in double quotes";

    // Uses the same state, which now holds 1050 points and the character; the total goes to 1150
    // without passing 1000 again.
    json second = EndAnswer("1", "0");
    EventPointRules::ApplyQuestEnd(PointTables(), PointQuest, PointClock(), state, second);
    EXPECT_EQ(second["AdmissionFlag"], false) << "the points were reached before";
    EXPECT_EQ(second["UserCharacterList"].size(), 2u);

    json held = {{"UserData", {{"UserCharacterList", json::array({{{"id", "1"}, {"chara_id", "10003"}}})}}}};
    // From 999 to 1099 the threshold is passed for the first time, so only the character already
    // in the list keeps the flag false.
    devserver::EventTopRules::SetPoints(held, PointPeriod, 999);
    json answer = EndAnswer("1", "0");
    EventPointRules::ApplyQuestEnd(PointTables(), PointQuest, PointClock(), held, answer);
    EXPECT_EQ(answer["AdmissionFlag"], false) << "a held character does not join again";
    EXPECT_EQ(answer["UserCharacterList"].size(), 1u);
}

// Quest 4 is not in the tables. The bonus of "0" makes the comparison strict: if the points were
// applied, it would be rewritten to "1" and the answer would differ. A state without stored points
// reads as 0.
TEST(EventPointRules, AnotherQuestsAnswerIsLeftAsItIs) {
    json state = {{"UserData", json::object()}};
    json answer = EndAnswer("0", "0");
    const json before = answer;
    EventPointRules::ApplyQuestEnd(PointTables(), 4, PointClock(), state, answer);
    EXPECT_EQ(answer, before);
    EXPECT_EQ(devserver::EventTopRules::Points(state, PointPeriod), 0);
}

TEST(EventPointRules, TheSampleMasterPlacesTheFestivalsQuestsInPeriodOne) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    const auto tables = EventPointTables::Load(std::filesystem::path(source) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    EXPECT_EQ(tables->QuestPeriod(200001), 1);
    EXPECT_EQ(tables->ClearPoints(200001), 100);
    EXPECT_EQ(tables->QuestPeriod(200003), 1);
    // A quest outside any event has no period at all, which is different from a period numbered 0.
    EXPECT_FALSE(tables->QuestPeriod(1).has_value());
    const EventPeriodTerms period = tables->Period(1);
    EXPECT_EQ(period.endAt, "2027-01-15 15:00:00");
    EXPECT_FALSE(period.thresholds.empty());
    // Has to hold before the next line reads through the optional.
    ASSERT_TRUE(period.rewardCharacter.has_value());
    EXPECT_EQ(period.rewardCharacter->charaId, 10007);
    // A missing folder is a failed load, not a set of empty tables under which quests would
    // silently earn nothing.
    EXPECT_FALSE(EventPointTables::Load("/nonexistent/master"));
}

}  // namespace
