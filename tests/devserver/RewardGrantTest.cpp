// The development server's one grant: every reward kind on every road that grants it, with the sample
// master's replacement items, answered as the client applies the row; the holding caps that send a
// reward to the box, a held character that turns into no item among them; and a kind no road can grant,
// refused with the user's holdings unchanged.
#include "devserver/core/RewardGrant.h"

#include "devserver/core/ChallengeRules.h"
#include "devserver/core/EnhancementTables.h"
#include "devserver/core/EventPointRules.h"
#include "devserver/core/ExchangeRules.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/GachaRules.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/QuestRules.h"
#include "devserver/core/RewardTables.h"
#include "devserver/core/ShopRules.h"
#include "devserver/core/ShopTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using devserver::GrantedThing;
using devserver::RewardGrant;
using nlohmann::json;

// A fixed moment, nine hours past midnight UTC, handed to each road in place of the clock, so a
// grant's result does not depend on when the tests run.
const auto GrantDay = std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(9);

// Falls back to the working directory when the variable is unset, because a path built from a null
// pointer is undefined behaviour.
std::filesystem::path SampleMaster() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data/sample/master";
}

/// An R character of no awakening item row: a second one turns into nothing. Every R character of the
/// sample has a row of its own.
constexpr std::int32_t UnreplacedChara = 10090;

// Loads the sample master once, on the first call, and shares it between the tests as a constant.
// A failed load is reported in whichever test asked first, and empty tables stand in, so the later
// tests fail on their own checks and do not dereference an error.
const devserver::EnhancementTables& GrantTables() {
    static const devserver::EnhancementTables tables = [] {
        auto loaded = devserver::EnhancementTables::Load(SampleMaster());
        EXPECT_TRUE(loaded) << loaded.Error();
        devserver::EnhancementTables sample = loaded ? *loaded : devserver::EnhancementTables();
        // The empty row goes into this copy of the sample, so each road given these tables meets a
        // character whose second copy has no item to become.
        sample.SetCharacter(UnreplacedChara, {});
        return sample;
    }();
    return tables;
}

// Row id 9 is clear of ids 1 and 2 that GrantState uses. Ids and levels are texts here, as in the
// rest of the state.
void GrantHoldCharacter(json& state, std::int32_t charaId) {
    state["UserData"]["UserCharacterList"].push_back({{"id", "9"}, {"chara_id", std::to_string(charaId)}, {"level", "1"}});
}

/// A user holding characters 10001 and 10009 and stone 20003, 10 of item 5, room for 100 pieces, 300 free gems.
json GrantState() {
    // The cases count on these amounts: one of the 100 places is taken, so 99 more pieces fit and
    // 100 do not, and 50 free gems on top of 300 make 350. A change here has to be carried into
    // GrantKinds and the cap cases.
    return json::parse(R"({
        "UserMaster": {"name": "a", "inventory": "100"},
        "UserVirtualMoneySummary": {"id": "1", "free_amount": "300", "apple_amount": "0", "google_amount": "0"},
        "UserData": {
            "UserCharacterList": [{"id": "1", "chara_id": "10001", "level": "1"}, {"id": "2", "chara_id": "10009", "level": "1"}],
            "UserElementStoneList": [{"id": "1", "element_stone_id": "20003", "skill_active_level": "1"}],
            "UserEquipmentList": [{"id": "1", "equipment_id": "30001", "level": "1"}],
            "UserItemList": [{"id": "1", "item_id": "5", "number": "10"}],
            "UserMaterialList": [],
            "UserPresentList": []}})");
}

/// The row a road answers for one reward; for a road that puts it into the box, the row its present's
/// receipt answers. None: the road refused it.
using GrantRoad = std::function<std::optional<json>(const GrantedThing&, json& state)>;

// Opens one present the way a client would, by its id in a present/receive call. A refused call
// and an answer with an empty RewardList both come back as nullopt. A row with a UserPresent
// member is still a row: that is how a present that had to stay in the box is answered, and the
// callers check for it.
std::optional<json> GrantReceiveBoxed(const json& present, json& state) {
    // The state holds the id as text while the request names numbers, hence stoll; a present of id
    // "5" gives the body {"Ids":[5]}.
    auto answer = devserver::PresentRules::Answer("present/receive", json{{"Ids", {std::stoll(present["id"].get<std::string>())}}}.dump(),
                                                  GrantTables(), GrantDay, state);
    if (!answer || (*answer)["RewardList"].empty()) return std::nullopt;
    return (*answer)["RewardList"][0];
}

// Writes the three numbers as texts under the cell names that the exchange, challenge and gacha
// roads share.
json GrantRewardCells(const GrantedThing& thing) {
    return {{"reward_type", std::to_string(thing.type)}, {"reward_id", std::to_string(thing.id)},
            {"reward_num", std::to_string(thing.number)}};
}

// Ends a quest whose terms hold the thing as their one reward. The number 1 ties the setup
// together: it is the quest in SetQuests and in UserQuest, and also the key of the reward that
// KilledIdList names.
std::optional<json> GrantByQuestEnd(const GrantedThing& thing, json& state) {
    devserver::Fixtures fixtures;
    fixtures.SetPayload("quest/end/default", "{}");
    devserver::QuestTerms terms;
    terms.rewards = {{1, {thing.type, thing.id, thing.number, 1, false}}};
    fixtures.SetQuests({{1, terms}});
    state["UserQuest"] = {{"quest_id", "1"}};
    auto answer = devserver::QuestRules::Answer("quest/end", R"({"KilledIdList": [1]})", fixtures, GrantTables(), GrantDay, state);
    // Taken out before the answer is looked at, so a refused grant leaves no running quest behind
    // either.
    state.erase("UserQuest");
    if (!answer) return std::nullopt;
    return (*answer)["RewardList"][0];
}

// GivePresent runs first, as an argument, and puts the present into the box; the row it returns
// carries the id that the receipt then asks for.
std::optional<json> GrantByPresent(const GrantedThing& thing, json& state) {
    return GrantReceiveBoxed(devserver::PresentRules::GivePresent(state, thing.type, thing.id, thing.number, "", "gift", GrantDay), state);
}

// Offers the thing as the one entry of exchange list 1 and starts the exchange for that entry.
std::optional<json> GrantByExchange(const GrantedThing& thing, json& state) {
    devserver::Fixtures fixtures;
    json offer = GrantRewardCells(thing);
    offer["id"] = "1";
    // The braces around offer make a list of one, so the payload reads
    // {"ExchangeRewardList":[offer]}.
    fixtures.SetPayload("exchange/list/1", json{{"ExchangeRewardList", {offer}}}.dump());
    auto answer = devserver::ExchangeRules::Answer("exchange/start", R"({"ExchangeRewardId": 1})", fixtures, GrantTables(), GrantDay,
                                                   state);
    if (!answer) return std::nullopt;
    return (*answer)["RewardList"][0];
}

// Receives a challenge whose row has the reward cells beside its own, with record_cnt and
// record_numerator both at 1. An empty RewardList counts as a refusal here, like an answer that
// failed.
std::optional<json> GrantByChallenge(const GrantedThing& thing, json& state) {
    json row = GrantRewardCells(thing);
    row.update({{"id", "1"}, {"name", "challenge"}, {"record_cnt", "1"}, {"record_numerator", "1"}});
    const json challenges = {{"Categories", {{"1", {row}}}}};
    auto answer = devserver::ChallengeRules::Answer("challenge/receive", R"({"ChallengeIds": [1], "limit": 20, "target": 1})",
                                                    challenges, GrantTables(), GrantDay, state);
    if (!answer || (*answer)["RewardList"].empty()) return std::nullopt;
    return (*answer)["RewardList"][0];
}

// Draws once from a list holding just this thing, so the draw has a single possible outcome. The
// price of 0 leaves the gem balances to the grant alone, which the gem kinds rely on when they
// compare exact amounts.
std::optional<json> GrantByGacha(const GrantedThing& thing, json& state) {
    devserver::Fixtures fixtures;
    fixtures.SetPayload("gacha/start/9",
                        json{{"Gacha", {{"gacha_group_id", 1}, {"number", 1}, {"paid_type", 0}, {"price", 0}}}, {"Rewards", {GrantRewardCells(thing)}}}
                            .dump());
    auto answer = devserver::GachaRules::Start(R"({"GachaId": 9})", fixtures, GrantTables(), GrantDay, state, nullptr);
    if (!answer) return std::nullopt;
    return (*answer)["RewardList"][0];
}

// SetTreasure hands back no row; what it gives shows up as a present in the box. The road
// therefore compares the size of the box before and after, takes no growth for a refusal, and
// otherwise receives the newest present, which is the last in the list.
std::optional<json> GrantByTreasure(const GrantedThing& thing, json& state) {
    devserver::Fixtures fixtures;
    fixtures.SetPayload("treasure/getActiveTreasure", R"({"TreasureInfo": {"TreasureHuntID": 1}})");
    devserver::RewardTables rewards;
    rewards.AddTreasureRow(1, 1, thing);
    // Has to be read before SetTreasure, which is the call that makes the box grow.
    const std::size_t boxed = state["UserData"]["UserPresentList"].size();
    devserver::GachaRules::SetTreasure(fixtures, rewards, GrantDay, state, 1, std::nullopt);
    state.erase("Treasure");
    if (state["UserData"]["UserPresentList"].size() == boxed) return std::nullopt;
    return GrantReceiveBoxed(state["UserData"]["UserPresentList"].back(), state);
}

// Ends quest 1, set up with 100 points for event 7, against a threshold of 50, so a single end
// reaches the reward. The reward is answered as a present, which is then received like the other
// boxed ones.
std::optional<json> GrantByEventPoints(const GrantedThing& thing, json& state) {
    devserver::EventPointTables tables;
    tables.SetQuest(1, 7, 100);
    devserver::EventPeriodTerms period;
    period.thresholds = {{50, {{thing.type, thing.id, thing.number}}}};
    tables.SetPeriod(7, period);
    json payload = json::object();
    devserver::EventPointRules::ApplyQuestEnd(tables, 1, GrantDay, state, payload);
    state.erase("EventTop");
    // A payload without PointRewardList reads as null here, and empty() is true for null, so a
    // missing list and an empty one are both a refusal.
    if (payload["PointRewardList"].empty()) return std::nullopt;
    return GrantReceiveBoxed(payload["PointRewardList"][0], state);
}

// The name becomes part of the generated test names, so it has to be unique and made of letters,
// digits or underscores.
struct GrantRoadEntry {
    const char* name;
    GrantRoad grant;
};

// The tests address a road by its position in this list. The refusal suite and the
// nothing-to-turn-into suite spell out its length as Range(0, 7), so a road added here runs in
// them only after those ranges grow too.
const std::vector<GrantRoadEntry>& GrantRoads() {
    static const std::vector<GrantRoadEntry> roads = {
        {"QuestEnd", GrantByQuestEnd}, {"Present", GrantByPresent},   {"Exchange", GrantByExchange},       {"Challenge", GrantByChallenge},
        {"Gacha", GrantByGacha},       {"Treasure", GrantByTreasure}, {"EventPoints", GrantByEventPoints},
    };
    return roads;
}

/// What one kind's grant answers and leaves held.
struct GrantKindCase {
    const char* name;
    // Written as type, id, number: {1, 5, 2} is two of item 5. The table uses type 1 for items and
    // gems, 2 for materials, 3 for pieces, 4 for characters and 5 for stones.
    GrantedThing thing;
    const char* record;        ///< the row's record of the new state
    // Empty when the record is a list of rows, which has no single id to compare.
    const char* recordIdKey;   ///< its master id member
    std::string recordId;
    // The text "True" or "False" as the row carries it, not a JSON boolean.
    std::string isNew;
    std::function<void(const json& row, const json& state)> held;  ///< what the user holds afterwards
};

// Ids are compared as texts, and a row that lacks the key counts as no match.
std::int64_t GrantCount(const json& rows, const char* key, const std::string& id) {
    std::int64_t count = 0;
    for (const json& row : rows) count += row.value(key, "") == id ? 1 : 0;
    return count;
}

// Answers the number of the first matching row, or empty text when there is none, so a test can
// tell a missing stack from one that stands at "0".
std::string GrantStack(const json& state, const char* list, const char* key, const std::string& id) {
    for (const json& row : state["UserData"][list])
        if (row.value(key, "") == id) return row.value("number", "");
    return "";
}

// Each entry is run on every road, so its expectations must not depend on how the thing arrived.
// Characters 10001 and 10009 and stone 20003 are held from the start in GrantState and turn into
// items 7, 9 and 12; the other characters and stones are new and answer "True".
const std::vector<GrantKindCase>& GrantKinds() {
    static const std::vector<GrantKindCase> kinds = {
        {"AnItem", {1, 5, 2}, "UserItem", "item_id", "5", "False",
         [](const json& row, const json& state) {
             // 10 held plus 2 granted.
             EXPECT_EQ(row["UserItem"]["number"], "12");
             EXPECT_EQ(GrantStack(state, "UserItemList", "item_id", "5"), "12");
         }},
        {"PaidGems", {1, 1, 100}, "UserVirtualMoneySummary", "virtual_money_master_id", "1", "False",
         [](const json& row, const json& state) {
             // Item 1 is the paid gem. Granted by these roads it raises google_amount from 0 to
             // 100, whereas the pack test further down, which buys through shop/applePurchase,
             // expects apple_amount to rise.
             EXPECT_EQ(row["UserVirtualMoneySummary"]["google_amount"], "100");
             EXPECT_EQ(state["UserVirtualMoneySummary"]["google_amount"], "100");
             EXPECT_EQ(GrantStack(state, "UserItemList", "item_id", "1"), "") << "no gem stack";
         }},
        {"FreeGems", {1, 2, 50}, "UserVirtualMoneySummary", "virtual_money_master_id", "1", "False",
         [](const json& row, const json& state) {
             // 300 held plus 50 granted; item 2 is the free gem and goes to the balance, not to
             // UserItemList.
             EXPECT_EQ(row["UserVirtualMoneySummary"]["free_amount"], "350");
             EXPECT_EQ(state["UserVirtualMoneySummary"]["free_amount"], "350");
             EXPECT_EQ(GrantStack(state, "UserItemList", "item_id", "2"), "") << "no gem stack";
         }},
        {"AMaterial", {2, 1, 3}, "UserMaterial", "material_id", "1", "False",
         [](const json&, const json& state) { EXPECT_EQ(GrantStack(state, "UserMaterialList", "material_id", "1"), "3"); }},
        {"OnePiece", {3, 30002, 1}, "UserEquipment", "equipment_id", "30002", "False",
         [](const json& row, const json& state) {
             EXPECT_EQ(GrantCount(state["UserData"]["UserEquipmentList"], "equipment_id", "30002"), 1);
             // GrantState already has a piece with row id 1, so the new row gets the next one.
             EXPECT_EQ(row["UserEquipment"]["id"], "2");
         }},
        {"ThreePieces", {3, 30002, 3}, "UserEquipmentList", "", "", "False",
         [](const json& row, const json& state) {
             // Pieces do not stack: three of them are three rows, answered as a list under
             // UserEquipmentList in place of the single UserEquipment.
             EXPECT_EQ(row["UserEquipmentList"].size(), 3u);
             EXPECT_EQ(GrantCount(state["UserData"]["UserEquipmentList"], "equipment_id", "30002"), 3);
         }},
        {"ANewCharacter", {4, 10005, 1}, "UserCharacter", "chara_id", "10005", "True",
         [](const json&, const json& state) { EXPECT_EQ(GrantCount(state["UserData"]["UserCharacterList"], "chara_id", "10005"), 1); }},
        {"AHeldCharacterGivesItsOwnAwakeningItem", {4, 10001, 1}, "UserItem", "item_id", "7", "False",
         [](const json& row, const json& state) {
             // Had the row carried a character as well as the item, the client would be told of a
             // second copy; the held list has to stay at one.
             EXPECT_FALSE(row.contains("UserCharacter"));
             EXPECT_EQ(GrantCount(state["UserData"]["UserCharacterList"], "chara_id", "10001"), 1);
             EXPECT_EQ(GrantStack(state, "UserItemList", "item_id", "7"), "1");
         }},
        {"AHeldUrCharacterGivesItsRaritysItem", {4, 10009, 1}, "UserItem", "item_id", "9", "False",
         [](const json&, const json& state) { EXPECT_EQ(GrantStack(state, "UserItemList", "item_id", "9"), "1"); }},
        {"ANewStone", {5, 20001, 1}, "UserElementStone", "element_stone_id", "20001", "True",
         [](const json& row, const json& state) {
             EXPECT_EQ(row["UserElementStone"]["skill_passive_id_1"], "2101");
             EXPECT_EQ(GrantCount(state["UserData"]["UserElementStoneList"], "element_stone_id", "20001"), 1);
         }},
        {"AHeldSrStoneGivesItsRaritysItem", {5, 20003, 1}, "UserItem", "item_id", "12", "False",
         [](const json& row, const json& state) {
             EXPECT_FALSE(row.contains("UserElementStone"));
             EXPECT_EQ(GrantCount(state["UserData"]["UserElementStoneList"], "element_stone_id", "20003"), 1);
         }},
    };
    return kinds;
}

// Positions in GrantRoads and GrantKinds, which keeps the parameter small and leaves the tables as
// the one place that holds the cases.
struct GrantRoadKind {
    std::size_t road;
    std::size_t kind;
};

// Pairs each road with each kind, road by road: 7 roads and 11 kinds make 77 cases, and a new
// entry in either table joins without a change here.
std::vector<GrantRoadKind> EveryGrantRoadAndKind() {
    std::vector<GrantRoadKind> cases;
    for (std::size_t road = 0; road < GrantRoads().size(); ++road)
        for (std::size_t kind = 0; kind < GrantKinds().size(); ++kind) cases.push_back({road, kind});
    return cases;
}

struct RewardGrantRoads : testing::TestWithParam<GrantRoadKind> {};

// Checks what all kinds have in common and leaves the rest to the kind's own held function. Each
// case works on a new GrantState, so no grant sees the result of another.
TEST_P(RewardGrantRoads, GrantTheKindOnceAnsweredWithTheRecordTheClientApplies) {
    const GrantRoadEntry& road = GrantRoads()[GetParam().road];
    const GrantKindCase& kind = GrantKinds()[GetParam().kind];
    json state = GrantState();
    const auto row = road.grant(kind.thing, state);
    ASSERT_TRUE(row) << road.name << " refused " << kind.name;
    EXPECT_EQ((*row)["reward_type"], std::to_string(kind.thing.type));
    EXPECT_EQ((*row)["reward_id"], std::to_string(kind.thing.id));
    EXPECT_EQ((*row)["is_new"], kind.isNew);
    // Stops the test when the record is missing, since reading an absent member of a constant json
    // object is undefined behaviour.
    ASSERT_TRUE(row->contains(kind.record)) << row->dump();
    // Reads the first character of the key, which is the terminator for an empty key, so
    // ThreePieces skips the id check.
    if (*kind.recordIdKey) {
        EXPECT_EQ((*row)[kind.record][kind.recordIdKey], kind.recordId);
    }
    EXPECT_FALSE(row->contains("UserPresent")) << "granted, not sent to the box";
    // Holds also for the roads that pass through the box: their present has to be gone once it is
    // received.
    EXPECT_EQ(state["UserData"]["UserPresentList"], json::array()) << "nothing left in the box";
    kind.held(*row, state);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardGrantRoads, testing::ValuesIn(EveryGrantRoadAndKind()),
                         [](const testing::TestParamInfo<GrantRoadKind>& info) {
                             // Gives names such as QuestEnd_AnItem.
                             return std::string(GrantRoads()[info.param.road].name) + "_" + GrantKinds()[info.param.kind].name;
                         });

struct RewardGrantRefusal : testing::TestWithParam<std::size_t> {};

// Type 9 is a kind the grant does not know. The box is dropped from both sides of the comparison,
// and all other lists in UserData have to be equal.
TEST_P(RewardGrantRefusal, AKindNoRoadCanGrantIsNotGivenAndChangesNoHolding) {
    const GrantRoadEntry& road = GrantRoads()[GetParam()];
    json state = GrantState();
    json before = state["UserData"];
    const auto row = road.grant({9, 1, 1}, state);
    EXPECT_FALSE(row) << road.name;
    // The present road's present stays in the box, never consumed.
    json after = state["UserData"];
    after.erase("UserPresentList");
    before.erase("UserPresentList");
    EXPECT_EQ(after, before) << road.name;
}

// The end of the range is exclusive, so the parameters are road positions 0 to 6.
INSTANTIATE_TEST_SUITE_P(Table, RewardGrantRefusal, testing::Range<std::size_t>(0, 7),
                         [](const testing::TestParamInfo<std::size_t>& info) { return std::string(GrantRoads()[info.param].name); });

struct RewardGrantNothingToTurnInto : testing::TestWithParam<std::size_t> {};

// The reward can neither be added, as the character is held, nor turn into an item, so it must not
// get lost: the row answers a UserPresent and the present stays in the box, whichever road brought
// it.
TEST_P(RewardGrantNothingToTurnInto, AHeldCharacterWithoutAReplacementItemWaitsInTheBoxUntaken) {
    const GrantRoadEntry& road = GrantRoads()[GetParam()];
    json state = GrantState();
    // Comes before the copy below, so the character held beforehand belongs to the state that must
    // not change.
    GrantHoldCharacter(state, UnreplacedChara);
    const json before = state["UserData"];
    const auto row = road.grant({RewardGrant::Character, UnreplacedChara, 1}, state);
    ASSERT_TRUE(row) << road.name;
    ASSERT_TRUE(row->contains("UserPresent")) << row->dump();
    EXPECT_FALSE(row->contains("UserCharacter"));
    EXPECT_FALSE(row->contains("UserItem"));
    const json box = state["UserData"]["UserPresentList"];
    ASSERT_EQ(box.size(), 1u) << road.name;
    EXPECT_EQ(box[0]["present_type"], "4");
    EXPECT_EQ(box[0]["present_id"], std::to_string(UnreplacedChara));
    // The row has to point at the very present in the box, by id, so the client can ask for it
    // later.
    EXPECT_EQ((*row)["UserPresent"]["id"], box[0]["id"]);
    // Asked for again, it still waits: nothing held changed.
    const auto again = GrantReceiveBoxed(box[0], state);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->contains("UserPresent"));
    // The second receipt neither consumes the present nor adds another beside it.
    EXPECT_EQ(state["UserData"]["UserPresentList"], box);
    for (const char* held : {"UserCharacterList", "UserItemList", "UserMaterialList", "UserElementStoneList"})
        EXPECT_EQ(state["UserData"][held], before[held]) << road.name << " " << held;
}

INSTANTIATE_TEST_SUITE_P(Table, RewardGrantNothingToTurnInto, testing::Range<std::size_t>(0, 7),
                         [](const testing::TestParamInfo<std::size_t>& info) { return std::string(GrantRoads()[info.param].name); });

struct GrantCapCase {
    const char* name;
    GrantedThing thing;
    // Prepares the holdings before the cap is asked about; an empty function keeps GrantState as
    // it is.
    std::function<void(json& state)> hold;
    // True when the reward would go over the cap, and so belongs in the box.
    bool passes;
};

struct RewardGrantCaps : testing::TestWithParam<GrantCapCase> {};

// PassesCap tells what would happen and GiveOrSend does it, so both have to agree on the same
// state: the answer has a UserPresent exactly when the cap would be passed.
TEST_P(RewardGrantCaps, ARewardThatWouldPassAHoldingCapGoesToTheBox) {
    json state = GrantState();
    GetParam().hold(state);
    EXPECT_EQ(RewardGrant::PassesCap(state, GrantTables(), GetParam().thing), GetParam().passes);
    const json before = state["UserData"]["UserItemList"];
    const json row = RewardGrant::GiveOrSend(state, GrantTables(), 1, GetParam().thing, "box", GrantDay);
    EXPECT_EQ(row.contains("UserPresent"), GetParam().passes);
    // What follows concerns boxed rewards alone: the present keeps the text given to GiveOrSend,
    // and no part of the reward reaches the items.
    if (!GetParam().passes) return;
    EXPECT_EQ(row["UserPresent"]["text"], "box");
    EXPECT_EQ(state["UserData"]["UserItemList"], before);
}

// Adds a new row and does not look for an existing one. GrantState holds item 5 already, so the
// cases use this for other items.
void GrantHoldItem(json& state, const char* item, const char* number) {
    state["UserData"]["UserItemList"].push_back({{"id", "9"}, {"item_id", item}, {"number", number}});
}

// The limits sit right at the edge. 10 held plus 99989 is 99999 and fits, one more does not. 300
// gems plus 99999699 is 99999999 and fits, one more goes to the box. One piece plus 99 fills the
// 100 places. A held character or stone is measured by the item it becomes, so a full stack of
// 99999 blocks it, while a new character passes whatever item stacks are full.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardGrantCaps,
    testing::Values(
        GrantCapCase{"AnItemUpToTheCap", {1, 5, 99989}, [](json&) {}, false},
        GrantCapCase{"AnItemPastTheCap", {1, 5, 99990}, [](json&) {}, true},
        GrantCapCase{"GlintHasNoCap", {1, 3, 99999}, [](json& state) { GrantHoldItem(state, "3", "99999"); }, false},
        GrantCapCase{"GemsPastTheirCap", {1, 2, 99999700}, [](json&) {}, true},
        GrantCapCase{"GemsUpToTheirCap", {1, 1, 99999699}, [](json&) {}, false},
        GrantCapCase{"AMaterialPastTheCap", {2, 1, 100000}, [](json&) {}, true},
        GrantCapCase{"PiecesPastTheStorage", {3, 30001, 100}, [](json&) {}, true},
        GrantCapCase{"PiecesFillingTheStorage", {3, 30001, 99}, [](json&) {}, false},
        GrantCapCase{"AHeldCharactersItemPastTheCap", {4, 10001, 1}, [](json& state) { GrantHoldItem(state, "7", "99999"); }, true},
        GrantCapCase{"ANewCharacterIsNeverCapped", {4, 10005, 1}, [](json& state) { GrantHoldItem(state, "8", "99999"); }, false},
        GrantCapCase{"AHeldStonesItemPastTheCap", {5, 20003, 1}, [](json& state) { GrantHoldItem(state, "12", "99999"); }, true},
        GrantCapCase{"AHeldCharacterWithNothingToTurnInto", {4, UnreplacedChara, 1},
                     [](json& state) { GrantHoldCharacter(state, UnreplacedChara); }, true},
        GrantCapCase{"ANewCharacterWithNothingToTurnInto", {4, UnreplacedChara, 1}, [](json&) {}, false}),
    [](const testing::TestParamInfo<GrantCapCase>& info) { return std::string(info.param.name); });

// Follows one pack from purchase to balance: the purchase puts two presents into the box, and
// receiving them raises the gems. Asking for the same ids again has to answer an empty list and
// leave the balances alone, or a repeated request would pay twice.
TEST(RewardGrantTest, APacksGemPresentsRaiseTheBalancesOfTheStoreItWasBoughtOnOnce) {
    auto shop = devserver::ShopTables::Load(SampleMaster());
    ASSERT_TRUE(shop) << shop.Error();
    json state = GrantState();
    state["UserData"]["UserPresentList"] = json::array();
    state["NextPresentId"] = 4;  // three presents received before
    const devserver::ShopCall call{"100000001", GrantDay, true, [](const std::string&) { return std::nullopt; }};
    ASSERT_TRUE(devserver::ShopRules::Answer("shop/prePurchase", R"({"PlatformProductId": "pack_beginner"})", call, *shop, state));
    const auto bought = devserver::ShopRules::Answer(
        "shop/applePurchase", R"({"PlatformProductId": "pack_beginner", "IsSkipVerification": true})", call, *shop, state);
    ASSERT_TRUE(bought) << bought.Error();
    // A copy, since receiving the presents changes the list in the state.
    const json box = state["UserData"]["UserPresentList"];
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0]["id"], "5") << "numbered after every present given before";
    EXPECT_EQ(box[1]["id"], "6");
    const std::string body = R"({"Ids": [5, 6]})";
    const auto received = devserver::PresentRules::Answer("present/receive", body, GrantTables(), GrantDay, state);
    ASSERT_TRUE(received);
    ASSERT_EQ((*received)["RewardList"].size(), 2u);
    EXPECT_EQ((*received)["RewardList"][0]["UserVirtualMoneySummary"]["apple_amount"], "500");
    // 300 held plus the 1000 free gems of the pack; the paid 500 went to apple_amount in the row
    // before.
    EXPECT_EQ((*received)["RewardList"][1]["UserVirtualMoneySummary"]["free_amount"], "1300");
    const auto again = devserver::PresentRules::Answer("present/receive", body, GrantTables(), GrantDay, state);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["RewardList"], json::array());
    EXPECT_EQ(state["UserVirtualMoneySummary"]["apple_amount"], "500");
    EXPECT_EQ(state["UserVirtualMoneySummary"]["google_amount"], "0");
    EXPECT_EQ(state["UserVirtualMoneySummary"]["free_amount"], "1300");
    // BillingInfo answers a number where the state holds texts: 500 in apple_amount and 0 in
    // google_amount.
    EXPECT_EQ(devserver::ShopRules::BillingInfo(state, *shop, GrantDay)["PaidGem"], 500);
}

}  // namespace
