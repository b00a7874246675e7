/*
 * Drives the shop rules through ExchangeRules::Answer with the repository's fixtures, the sample
 * tables and a fixed server day. Each test builds its own user state, which carries both the
 * holdings and the exchange counts, so a later call on it sees what an earlier one did.
 * Parameterized tests cover an exchange that succeeds, one that is refused with the state
 * unchanged, and a run of exchanges at later times against the limits. Plain tests cover paid
 * pieces leaving their team, the list answers and the badges for new offers.
 */
#include "devserver/core/ExchangeRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using devserver::ExchangeRules;
using nlohmann::json;
using namespace std::chrono_literals;

// Without CLIENT_SOURCE_DIR the data paths start at the working directory, so the tests then have
// to run from the source root.
std::filesystem::path ExchangeSourceDir() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return source ? source : ".";
}

// Loaded on first use and then shared as const. A failed load is recorded in the test that
// triggers it, and later tests go on with empty tables.
const devserver::EnhancementTables& ExchangeSampleTables() {
    static const devserver::EnhancementTables tables = [] {
        auto loaded = devserver::EnhancementTables::Load(ExchangeSourceDir() / "data/sample/master");
        EXPECT_TRUE(loaded) << loaded.Error();
        return loaded ? *loaded : devserver::EnhancementTables();
    }();
    return tables;
}

/// The repository's shops: the quest shop 3, the alchemy shop 1 and event 1's shop 2.
const devserver::Fixtures& ExchangeFixtures() {
    // One copy serves all tests because they write to their own state and get the fixtures as
    // const.
    static const devserver::Fixtures fixtures = [] {
        auto loaded = devserver::Fixtures::Load(ExchangeSourceDir() / "data/devserver");
        EXPECT_TRUE(loaded) << loaded.Error();
        return loaded ? std::move(*loaded) : devserver::Fixtures();
    }();
    return fixtures;
}

/// The fixtures' offers are dated for this server day: mid-March 2027.
const std::chrono::system_clock::time_point ExchangeDay =
    std::chrono::sys_days(std::chrono::year(2027) / 3 / 15) + std::chrono::hours(12);

// Numbers and flags are text in these rows, so a locked piece has "1" and not true, and expected
// values are compared as strings.
json ExchangePiece(int id, int equipmentId, bool locked = false) {
    return {{"id", std::to_string(id)}, {"equipment_id", std::to_string(equipmentId)}, {"experience", "0"}, {"combine_cnt", "0"},
            {"level", "1"}, {"skill_passive_level", "1"}, {"stock_room", "0"}, {"locked", locked ? "1" : "0"}};
}

/// 1000 glint and one furnace R; ten of material 1 and five of 11; pieces 1 (30001), 2 (30002, the
/// same group), 3 (30003, another), 4 (30001, locked) and 5 (30001, worn by team 1); character 10001.
json ExchangeState() {
    // Tests reach some rows by position: UserItemList[0] is the glint and UserMaterialList[1] is
    // material 11, so this order has to stay. Piece 1 is worn by team 1 too, in its second place,
    // which the team test relies on.
    return {{"UserMaster", {{"name", "a"}}},
            {"UserData",
             {{"UserItemList", json::array({{{"id", "1"}, {"item_id", "3"}, {"number", "1000"}},
                                            {{"id", "2"}, {"item_id", "15"}, {"number", "1"}}})},
              {"UserMaterialList", json::array({{{"id", "1"}, {"material_id", "1"}, {"number", "10"}},
                                                {{"id", "2"}, {"material_id", "11"}, {"number", "5"}}})},
              {"UserEquipmentList", json::array({ExchangePiece(1, 30001), ExchangePiece(2, 30002), ExchangePiece(3, 30003),
                                                 ExchangePiece(4, 30001, true), ExchangePiece(5, 30001)})},
              {"UserCharacterList", json::array({{{"id", "1"}, {"chara_id", "10001"}, {"level", "1"}, {"awakening_cnt", "1"}}})},
              {"UserPartyList", json::array({{{"id", "1"}, {"party_number", "1"}, {"user_character_id", "1"},
                                              {"user_equipment_id_1", "5"}, {"user_equipment_id_2", "1"}}})}}}};
}

// A map makes the comparison independent of the order of the rows. If two rows share an id, the
// later number stands.
std::map<std::string, std::string> ExchangeHeld(const json& rows, const char* idKey) {
    std::map<std::string, std::string> held;
    for (const json& row : rows) held[row[idKey]] = row["number"];
    return held;
}

// The ids keep the order of the list, so a granted piece is expected after the ones that were
// left.
std::vector<std::string> ExchangePieceIds(const json& state) {
    std::vector<std::string> ids;
    for (const json& row : state["UserData"]["UserEquipmentList"]) ids.push_back(row["id"]);
    return ids;
}

// An offer that is not in the list gives a null json, which the exchange test tells apart with
// is_object before it reads the counts.
json ExchangeOffer(const json& list, const std::string& id) {
    for (const json& row : list)
        if (row["id"] == id) return row;
    return json();
}

// One exchange that must succeed, with the complete holdings expected after it. A stack that is
// used up stays in the list, so it has to be given with "0" and not left out.
struct ExchangeCase {
    const char* name;
    const char* body;
    std::map<std::string, std::string> items;      ///< every held item afterwards
    std::map<std::string, std::string> materials;  ///< every held material afterwards
    std::vector<std::string> pieces;               ///< the pieces left and granted
    json rewards;                                  ///< per granted row: type, id, is_new and the possession it carries
    // Changes the fresh state before the exchange; null leaves it as ExchangeState built it.
    std::function<void(json&)> prepare = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's bytes.
void PrintTo(const ExchangeCase& c, std::ostream* out) { *out << c.name; }

class ExchangeRulesStart : public testing::TestWithParam<ExchangeCase> {};

TEST_P(ExchangeRulesStart, PaysTheRecipeGrantsTheRewardsOnceAndCountsTheExchange) {
    const ExchangeCase& c = GetParam();
    json state = ExchangeState();
    if (c.prepare) c.prepare(state);
    std::int32_t code = 0;
    const auto payload =
        ExchangeRules::Answer("exchange/start", c.body, ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state, &code);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ(ExchangeHeld((*payload)["UserItemList"], "item_id"), c.items);
    EXPECT_EQ(ExchangeHeld((*payload)["UserMaterialList"], "material_id"), c.materials);
    EXPECT_EQ((*payload)["UserItemList"], state["UserData"]["UserItemList"]) << "the answer is what the server keeps";
    EXPECT_EQ(ExchangePieceIds(state), c.pieces);
    // This has to be an ASSERT: the loop below reads RewardList by the index of the expected rows
    // and would run past the end of a shorter answer.
    ASSERT_EQ((*payload)["RewardList"].size(), c.rewards.size());
    for (std::size_t row = 0; row < c.rewards.size(); ++row) {
        const json& granted = (*payload)["RewardList"][row];
        const json& expected = c.rewards[row];
        // Granted rows are numbered from "1" in the order of the grant, so the order of the
        // expected rewards matters.
        EXPECT_EQ(granted["id"], std::to_string(row + 1));
        for (const char* key : {"reward_type", "reward_id", "reward_num", "is_new"}) EXPECT_EQ(granted[key], expected[key]) << key;
        // Exactly one of the four possession keys may be present, the one that "holds" names. A
        // reward that comes as a UserItem must therefore not carry a UserCharacter as well.
        for (const char* possession : {"UserItem", "UserMaterial", "UserEquipment", "UserCharacter"})
            EXPECT_EQ(granted.contains(possession), expected["holds"] == possession) << possession;
    }
    // The offer id is read back from the request, so each body in the table must give
    // ExchangeRewardId as a number and not as text.
    const json sent = json::parse(c.body);
    const std::string offerId = std::to_string(sent["ExchangeRewardId"].get<int>());
    const json counted = ExchangeOffer((*payload)["ExchangeRewardList"], offerId);
    ASSERT_TRUE(counted.is_object()) << "the shop's offers are answered";
    // All three counts must end at "1", so this table can take only offers whose fixture counts
    // start at zero. Offer 304 starts the day at "1" and therefore belongs to the limit runs.
    for (const char* count : {"exchange_cnt_day", "exchange_cnt_month", "exchange_cnt_total"}) EXPECT_EQ(counted[count], "1") << count;
}

// "holds" is not a field of the answer; it tells the test which possession key to expect. is_new
// is the text "True" or "False", not a boolean.
json ExchangeReward(const char* type, const char* id, const char* number, const char* holds, const char* isNew = "False") {
    return {{"reward_type", type}, {"reward_id", id}, {"reward_num", number}, {"holds", holds}, {"is_new", isNew}};
}

// These two repeat the starting holdings of ExchangeState and must change with it. Cases use them
// where an exchange leaves the pieces or the materials alone.
const std::vector<std::string> ExchangeAllPieces = {"1", "2", "3", "4", "5"};
const std::map<std::string, std::string> ExchangeMaterials = {{"1", "10"}, {"11", "5"}};

// The expected numbers follow from the 1000 glint at the start: offer 301 costs 500 and leaves
// 500, 309 costs 300, 307 costs 200, and 101 costs 300 together with the one item 15, which drops
// to "0". Offer 302 takes all ten of material 1 and all five of 11. Offer 303 takes pieces 2 and
// 5, named once as text and once as a number, and the new piece gets id 6, one above the highest
// id held.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeRulesStart,
    testing::Values(
        ExchangeCase{"GlintPaysForAPotion", R"({"ExchangeRewardId": 301})", {{"3", "500"}, {"15", "1"}, {"5", "1"}},
                     ExchangeMaterials, ExchangeAllPieces, json::array({ExchangeReward("1", "5", "1", "UserItem")})},
        ExchangeCase{"MaterialsPayForACrystal", R"({"ExchangeRewardId": 302})", {{"3", "1000"}, {"15", "1"}, {"8", "1"}},
                     {{"1", "0"}, {"11", "0"}}, ExchangeAllPieces, json::array({ExchangeReward("1", "8", "1", "UserItem")})},
        ExchangeCase{"TwoPiecesOfTheGroupAWornOneAmongThemPayForANewPiece",
                     R"({"ExchangeRewardId": 303, "UserEquipmentIds": ["2", 5]})", {{"3", "1000"}, {"15", "1"}},
                     ExchangeMaterials, {"1", "3", "4", "6"}, json::array({ExchangeReward("3", "30005", "1", "UserEquipment")})},
        ExchangeCase{"ANewBonusCharacterJoinsBesideTheReward", R"({"ExchangeRewardId": 309})",
                     {{"3", "700"}, {"15", "1"}, {"7", "1"}}, ExchangeMaterials, ExchangeAllPieces,
                     json::array({ExchangeReward("1", "7", "1", "UserItem"), ExchangeReward("4", "10009", "1", "UserCharacter", "True")})},
        ExchangeCase{"AHeldBonusCharacterComesAsItsAwakeningItem", R"({"ExchangeRewardId": 309})",
                     {{"3", "700"}, {"15", "1"}, {"7", "1"}, {"9", "1"}}, ExchangeMaterials, ExchangeAllPieces,
                     json::array({ExchangeReward("1", "7", "1", "UserItem"), ExchangeReward("4", "10009", "1", "UserItem")}),
                     [](json& state) {
                         // With character 10009 already held, the reward row still names type 4
                         // and id 10009, but what is gained is one of item 9. The id and chara_id
                         // are enough for the character to count as held.
                         state["UserData"]["UserCharacterList"].push_back({{"id", "2"}, {"chara_id", "10009"}});
                     }},
        ExchangeCase{"AnOfferEndingBeyondNineHundredDaysIsOpen", R"({"ExchangeRewardId": 307})", {{"3", "800"}, {"15", "1"}},
                     {{"1", "10"}, {"11", "5"}, {"2", "1"}}, ExchangeAllPieces,
                     json::array({ExchangeReward("2", "2", "1", "UserMaterial")})},
        ExchangeCase{"TheAlchemyShopsTwoIngredientsMakeAPiece", R"({"ExchangeRewardId": 101})", {{"3", "700"}, {"15", "0"}},
                     ExchangeMaterials, {"1", "2", "3", "4", "5", "6"},
                     json::array({ExchangeReward("3", "30006", "1", "UserEquipment")})}),
    [](const testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

// Pieces 5 and 1 fill the first and second place of team 1, so paying with both must empty both
// places; otherwise the team would name pieces that no longer exist.
TEST(ExchangeRulesPieces, PaidPiecesLeaveTheirTeamsAndTheGrantedOneJoinsTheList) {
    json state = ExchangeState();
    const auto payload = ExchangeRules::Answer("exchange/start", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [5, 1]})",
                                               ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state);
    ASSERT_TRUE(payload) << payload.Error();
    const json& team = state["UserData"]["UserPartyList"][0];
    // The place is set to null and its key stays. The key has to be there, because reading a
    // missing key of a const json is undefined.
    EXPECT_TRUE(team["user_equipment_id_1"].is_null());
    EXPECT_TRUE(team["user_equipment_id_2"].is_null());
    // The reward row carries the same piece row that the state keeps, including its new id, so the
    // client and the server agree on it.
    EXPECT_EQ(state["UserData"]["UserEquipmentList"].back(), (*payload)["RewardList"][0]["UserEquipment"]);
    EXPECT_EQ(state["UserData"]["UserEquipmentList"].back()["equipment_id"], "30005");
}

struct RefusedExchange {
    const char* name;
    const char* body;
    std::int32_t code;
    std::function<void(json&)> prepare = nullptr;
};

void PrintTo(const RefusedExchange& c, std::ostream* out) { *out << c.name; }

class ExchangeRulesRefusal : public testing::TestWithParam<RefusedExchange> {};

TEST_P(ExchangeRulesRefusal, AnswersTheCodeAndChangesNothing) {
    const RefusedExchange& c = GetParam();
    json state = ExchangeState();
    if (c.prepare) c.prepare(state);
    // The copy is taken after prepare, so the comparison covers the call alone. Comparing the
    // whole state also catches a cost paid in part: with too few of material 11, the ten of
    // material 1 must not be gone.
    const json before = state;
    // Starting at 0 lets a refusal that sets no code show up in the comparison below.
    std::int32_t code = 0;
    const auto payload =
        ExchangeRules::Answer("exchange/start", c.body, ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state, &code);
    EXPECT_FALSE(payload);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(state, before);
}

// The code expected for each refusal here other than that of an offer past its end.
constexpr std::int32_t ExchangeRefused = ExchangeRules::IllegalRequest;

// Amounts sit one below the price: 499 glint for 500, and 4 of material 11 for 5. Offer 303 wants
// exactly two different pieces of one group, so one, none, three, or piece 2 named twice all fail,
// as do piece 3 of another group and the locked piece 4. The ended offer without glint must still
// answer ExchangeOutsidePeriod, which means the period is checked before the price.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeRulesRefusal,
    testing::Values(
        RefusedExchange{"AnOfferPastItsEnd", R"({"ExchangeRewardId": 308})", ExchangeRules::ExchangeOutsidePeriod},
        RefusedExchange{"AnEndedOfferEvenWithTooLittleGlint", R"({"ExchangeRewardId": 308})", ExchangeRules::ExchangeOutsidePeriod,
                        [](json& state) { state["UserData"]["UserItemList"][0]["number"] = "0"; }},
        RefusedExchange{"TheDailyLimitReached", R"({"ExchangeRewardId": 304})", ExchangeRefused},
        RefusedExchange{"TheMonthlyLimitReached", R"({"ExchangeRewardId": 305})", ExchangeRefused},
        RefusedExchange{"TheTotalUsedUp", R"({"ExchangeRewardId": 306})", ExchangeRefused},
        RefusedExchange{"TooLittleGlint", R"({"ExchangeRewardId": 301})", ExchangeRefused,
                        [](json& state) { state["UserData"]["UserItemList"][0]["number"] = "499"; }},
        RefusedExchange{"TooFewOfTheSecondMaterial", R"({"ExchangeRewardId": 302})", ExchangeRefused,
                        [](json& state) { state["UserData"]["UserMaterialList"][1]["number"] = "4"; }},
        RefusedExchange{"OnePieceForTwo", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2]})", ExchangeRefused},
        RefusedExchange{"NoPiecesForTwo", R"({"ExchangeRewardId": 303})", ExchangeRefused},
        RefusedExchange{"ThreePiecesForTwo", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2, 5, 1]})", ExchangeRefused},
        RefusedExchange{"APieceNotOwned", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2, 99]})", ExchangeRefused},
        RefusedExchange{"APieceOfAnotherGroup", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2, 3]})", ExchangeRefused},
        RefusedExchange{"ALockedPiece", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2, 4]})", ExchangeRefused},
        RefusedExchange{"APieceNamedTwice", R"({"ExchangeRewardId": 303, "UserEquipmentIds": [2, 2]})", ExchangeRefused},
        RefusedExchange{"PiecesForAnOfferWithoutEquipment", R"({"ExchangeRewardId": 301, "UserEquipmentIds": [1]})",
                        ExchangeRefused},
        RefusedExchange{"PiecesThatAreNoNumbers", R"({"ExchangeRewardId": 303, "UserEquipmentIds": ["two", 5]})", ExchangeRefused},
        RefusedExchange{"AnOfferOfNoShop", R"({"ExchangeRewardId": 999})", ExchangeRefused},
        RefusedExchange{"NoOffer", R"({"UserEquipmentIds": [2, 5]})", ExchangeRefused},
        RefusedExchange{"ABodyOfNoObject", "[301]", ExchangeRefused}),
    [](const testing::TestParamInfo<RefusedExchange>& info) { return std::string(info.param.name); });

/// One exchange after another of an offer, each at a server time after the fixtures' day.
struct ExchangeStep {
    // Counted from ExchangeDay and not from the step before, so 1h and 2h are one and two hours
    // after the same noon.
    std::chrono::seconds after;
    std::int32_t code;  ///< 0: exchanged
};

// The steps of a run share one state, so their order matters: each is judged by the counts the
// earlier ones left.
struct ExchangeRun {
    const char* name;
    int offer;
    std::vector<ExchangeStep> steps;
};

void PrintTo(const ExchangeRun& c, std::ostream* out) { *out << c.name; }

class ExchangeRulesCounts : public testing::TestWithParam<ExchangeRun> {};

TEST_P(ExchangeRulesCounts, LimitsHoldWithinTheirDayMonthOrTotalFromTheDayTheShopWasListed) {
    const ExchangeRun& c = GetParam();
    json state = ExchangeState();
    // Raised so that a run meets the limits and not the price. Offer 301 takes 500 a time, so its
    // four granted exchanges need 2000 glint, twice what ExchangeState gives.
    state["UserData"]["UserItemList"][0]["number"] = "100000";
    const std::string body = json{{"ExchangeRewardId", c.offer}}.dump();
    // Opening the list at ExchangeDay makes the fixture's counts belong to that day: offer 304 is
    // then full at 0s and free again 24 hours later.
    ASSERT_TRUE(ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 3})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay,
                                      state))
        << "the user meets the shop's offers on the first day";
    for (std::size_t step = 0; step < c.steps.size(); ++step) {
        std::int32_t code = 0;
        const auto payload = ExchangeRules::Answer("exchange/start", body, ExchangeFixtures(), ExchangeSampleTables(),
                                                   ExchangeDay + c.steps[step].after, state, &code);
        // A success counts as 0 whatever code holds, and code is new in each step, so an earlier
        // refusal cannot carry over.
        EXPECT_EQ(payload ? 0 : code, c.steps[step].code) << "exchange " << step + 1;
    }
}

constexpr auto ExchangeNextDay = std::chrono::seconds(24h);
// March 15 plus 17 days passes March 31 by one day, so the month changes while the time of day
// stays at noon.
constexpr auto ExchangeNextMonth = std::chrono::seconds(17 * 24h);  // April 1st

// Offer 305 shows how the limits overlap. Its month is full at the start, so a new day alone does
// not open it. On April 1st one exchange passes, an hour later the daily limit refuses the next,
// and April 2nd opens it again. Offer 309 is limited in total, so neither a new day nor a new
// month frees it. The lambda turns the names into test names, which GoogleTest wants unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeRulesCounts,
    testing::Values(
        ExchangeRun{"ThreeADayThenTheNextDayAgain", 301,
                    {{0s, 0}, {1h, 0}, {2h, 0}, {3h, ExchangeRefused}, {ExchangeNextDay, 0}}},
        ExchangeRun{"TheFixturesDailyCountHoldsOnTheDayTheUserMeetsIt", 304,
                    {{0s, ExchangeRefused}, {ExchangeNextDay, 0}, {ExchangeNextDay + 1h, ExchangeRefused},
                     {ExchangeNextDay * 2, 0}}},
        ExchangeRun{"AMonthUsedUpOpensInTheNextMonthOncePerDay", 305,
                    {{0s, ExchangeRefused}, {ExchangeNextDay, ExchangeRefused}, {ExchangeNextMonth, 0},
                     {ExchangeNextMonth + 1h, ExchangeRefused}, {ExchangeNextMonth + ExchangeNextDay, 0}}},
        ExchangeRun{"OnceInTotalStaysUsedUp", 309, {{0s, 0}, {ExchangeNextDay, ExchangeRefused}, {ExchangeNextMonth, ExchangeRefused}}}),
    [](const testing::TestParamInfo<ExchangeRun>& info) { return std::string(info.param.name); });

TEST(ExchangeRulesList, AnswersTheShopsOffersWithTheUsersCounts) {
    json state = ExchangeState();
    const auto fresh =
        ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 3})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state);
    ASSERT_TRUE(fresh) << fresh.Error();
    ASSERT_EQ((*fresh)["ExchangeRewardList"].size(), 9u);
    EXPECT_EQ(ExchangeOffer((*fresh)["ExchangeRewardList"], "304")["exchange_cnt_day"], "1") << "as the fixture counts it";
    EXPECT_EQ(ExchangeOffer((*fresh)["ExchangeRewardList"], "305")["exchange_cnt_month"], "3");

    ASSERT_TRUE(ExchangeRules::Answer("exchange/start", R"({"ExchangeRewardId": 301})", ExchangeFixtures(), ExchangeSampleTables(),
                                      ExchangeDay, state));
    // The shop id is sent as text here and as a number above; both forms must be read.
    const auto later = ExchangeRules::Answer("exchange/list", R"({"ExchangeId": "3"})", ExchangeFixtures(), ExchangeSampleTables(),
                                             ExchangeDay + ExchangeNextDay, state);
    ASSERT_TRUE(later) << later.Error();
    const json counted = ExchangeOffer((*later)["ExchangeRewardList"], "301");
    // The daily count falls to "0" by the date alone, without an exchange on the new day, while
    // the month and total counts keep the one made before.
    EXPECT_EQ(counted["exchange_cnt_day"], "0") << "a new day";
    EXPECT_EQ(counted["exchange_cnt_month"], "1");
    EXPECT_EQ(counted["exchange_cnt_total"], "1");
    EXPECT_EQ(counted["end_at"], "2028-12-31 23:59:59");

    const auto alchemy =
        ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 1})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state);
    ASSERT_TRUE(alchemy);
    EXPECT_EQ((*alchemy)["ExchangeRewardList"].size(), 1u);
    const auto event =
        ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 2})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state);
    ASSERT_TRUE(event);
    ASSERT_EQ((*event)["ExchangeRewardList"].size(), 3u) << "event 1's shop";
    // These offers ended in January, before ExchangeDay in March, and are still listed: the list
    // does not drop ended offers, it is the exchange that refuses them.
    for (const json& offer : (*event)["ExchangeRewardList"]) {
        EXPECT_EQ(offer["exchange_id"], "2");
        EXPECT_EQ(offer["end_at"], "2027-01-20 15:00:00") << "the shop closes with the event's gate";
    }
    // An unknown or empty shop is a success with an empty array, whereas a body without
    // ExchangeId, as below, is refused with a code.
    const auto none =
        ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 4})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state);
    ASSERT_TRUE(none);
    EXPECT_EQ((*none)["ExchangeRewardList"], json::array()) << "a shop without offers";
    std::int32_t code = 0;
    EXPECT_FALSE(ExchangeRules::Answer("exchange/list", "{}", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay, state, &code));
    EXPECT_EQ(code, ExchangeRefused);
}

TEST(ExchangeRulesList, NewOffersBadgeTheirShopUntilItsListIsOpened) {
    json state = ExchangeState();
    // Shop 2 is missing because its offers ended before ExchangeDay. The badges come in the order
    // of the shop ids, and each carries an end_at.
    EXPECT_EQ(ExchangeRules::NewExchanges(ExchangeFixtures(), ExchangeDay, state),
              json::array({{{"id", "1"}, {"end_at", "2028-12-31 23:59:59"}}, {{"id", "3"}, {"end_at", "2028-12-31 23:59:59"}}}));
    ASSERT_TRUE(ExchangeRules::Answer("exchange/list", R"({"ExchangeId": 3})", ExchangeFixtures(), ExchangeSampleTables(), ExchangeDay,
                                      state));
    // Opening the list of shop 3 is remembered in the state and clears that badge alone; shop 1
    // stays new.
    EXPECT_EQ(ExchangeRules::NewExchanges(ExchangeFixtures(), ExchangeDay, state),
              json::array({{{"id", "1"}, {"end_at", "2028-12-31 23:59:59"}}}));
    // Shop 1 is still unopened in this state, so its badge can vanish only by the date: 2029
    // begins right after its offers' end.
    EXPECT_EQ(ExchangeRules::NewExchanges(ExchangeFixtures(), std::chrono::sys_days(std::chrono::year(2029) / 1 / 1), state),
              json::array())
        << "the new offers have ended";
}

}  // namespace
