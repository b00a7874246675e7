/*
 * Turns the fixtures and a user's stored JSON state into the gacha lists, draws and treasure hunt
 * answers. `Start` reads the gacha's fixture, checks the limits, then pays, counts and grants on a
 * copy of the state that replaces the original at the very end. `Lists` serves the plain list call
 * and also supplies the groups in a draw's answer. The treasure pair shares the state's `Treasure`
 * object: `SetTreasure` moves `Point`, boxes rewards up to the mark `Boxed` and may set `New`,
 * while `TreasureInfo` reports from these and writes `Answered`. Numbers that are missing read as
 * 0 throughout.
 */
#include "devserver/core/GachaRules.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/JsonMembers.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/RewardTables.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {
namespace {

using nlohmann::json;

// The `tutorial_id` of the row that decides whether a user sees the tutorial group, and that a
// draw of that group marks done.
constexpr int GachaTutorialStep = 6;

// `atoi` gives 0 for text that is no number, so such a row counts as a step before the gacha step.
int StepOf(const json& row) { return std::atoi(TextOf(row, "tutorial_id").c_str()); }
bool Pending(const json& row) { return TextOf(row, "done") == "0" && TextOf(row, "active_flag") == "1"; }

/// The step is the user's next one: not finished, active, and no earlier step still to play.
bool GachaTutorialPending(const json& state) {
    // A tutorial flag of "1" settles the question, whatever the progress rows still say.
    if (TextOf(Member(state, "UserMaster"), "tutorial") == "1") return false;
    // `value` falls back to the empty array only when the key is absent; a member of another type
    // comes back as it is, hence the array check.
    const json rows = state.value("TutorialProgress", json::array());
    if (!rows.is_array()) return false;
    bool pending = false;
    for (const json& row : rows) {
        if (!row.is_object()) continue;
        // The rows may come in any order, so an earlier pending step ends the search even after
        // step 6 was seen. With step 5 done and step 6 at done "0", active "1", the result is
        // true; with step 5 still pending it is false.
        if (StepOf(row) < GachaTutorialStep && Pending(row)) return false;
        if (StepOf(row) == GachaTutorialStep) pending = Pending(row);
    }
    return pending;
}

/// The campaign "treasure/getActiveTreasure" names: the fixture's TreasureInfo, id 0 when it has none.
json ActiveTreasure(const Fixtures& fixtures) {
    json info = Member(ObjectOrEmpty(fixtures.Payload("treasure/getActiveTreasure").value_or("{}")), "TreasureInfo");
    if (!info.is_object()) info = json::object();
    // Callers test for id 0 to learn that no campaign runs, so the member is filled in here rather
    // than left out.
    if (!info.contains("TreasureHuntID")) info["TreasureHuntID"] = 0;
    return info;
}

json ListFixture(const Fixtures& fixtures) { return ObjectOrEmpty(fixtures.Payload("gacha/list").value_or("{}")); }

constexpr std::int64_t PaidByGems = 0;
constexpr std::int64_t PaidByPaidGems = 1;
constexpr std::int64_t PaidByItem = 2;

// The lenient read behind the limits, prices and balances: a missing member, a non-object or a
// value that is no whole number gives 0. A missing limit therefore means no limit and a missing
// balance an empty one.
std::int64_t NumberAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// Creates the member when it is absent and replaces one of the wrong type, so the caller can write
// through the reference. JSON objects here are `std::map`s, so the reference survives the adding
// of other members; `Start` relies on this when it holds two history arrays at once.
json& ArrayIn(json& object, const char* key) {
    if (!object.is_object()) object = json::object();
    json& member = object[key];
    if (!member.is_array()) member = json::array();
    return member;
}

json& ObjectIn(json& object, const char* key) {
    if (!object.is_object()) object = json::object();
    json& member = object[key];
    if (!member.is_object()) member = json::object();
    return member;
}

// One above the highest id, not the row count, so gaps are harmless: ids 1 and 4 give 5, and no
// rows give 1.
std::int64_t NextId(const json& rows) {
    std::int64_t next = 1;
    for (const json& row : rows) next = std::max(next, NumberAt(row, "id") + 1);
    return next;
}

/// The server day as yyyymmdd.
std::int64_t DayOf(std::chrono::system_clock::time_point now) {
    // The first ten characters are the date with its dashes; without them the day is one plain
    // number that can be compared and stored.
    std::string day = Envelope::FormatTime(now).substr(0, 10);
    day.erase(std::remove(day.begin(), day.end(), '-'), day.end());
    return std::atoll(day.c_str());
}

// Returns the first match, or null. The pointer goes into the array and is invalid once that array
// grows.
json* RowWith(json& rows, const char* key, std::int64_t value) {
    for (json& row : rows)
        if (NumberAt(row, key) == value) return &row;
    return nullptr;
}

/// The present box's reason texts of a drawn reward past a holding cap and of a treasure hunt step.
constexpr const char* GachaPresentText = "ガチャの報酬";
constexpr const char* TreasurePresentText = "トレジャーハントの報酬";

// A reward without a number, or with one below 1, counts as one piece.
GrantedThing Drawn(const json& reward) {
    return {static_cast<std::int32_t>(NumberAt(reward, "reward_type")), static_cast<std::int32_t>(NumberAt(reward, "reward_id")),
            static_cast<std::int32_t>(std::max<std::int64_t>(1, NumberAt(reward, "reward_num")))};
}

/// The user's gacha tutorial step is done: the draw used it up, whether or not the client reports it.
void FinishGachaTutorial(json& state) {
    for (json& row : ArrayIn(state, "TutorialProgress"))
        if (row.is_object() && StepOf(row) == GachaTutorialStep) row["done"] = "1";
}

/// A history row of an earlier server day than today counts no draw.
json TodaysHistories(const json& rows, std::int64_t today) {
    json histories = json::array();
    // The rows are taken by value, so the zero count shows in the answer alone; the stored row is
    // rewritten by the next draw in `Start`.
    for (json row : rows) {
        if (row.is_object() && row.contains("date") && NumberAt(row, "date") != today) row["draw_cnt"] = 0;
        histories.push_back(std::move(row));
    }
    return histories;
}

/// Takes the price from the user's balance; false, nothing taken, when it is short. `free` and `paid`
/// say how many free and paid gems went.
bool Pay(json& state, const json& gacha, std::int64_t& free, std::int64_t& paid, json& spentItem) {
    const std::int64_t price = NumberAt(gacha, "price");
    const std::int64_t paidType = NumberAt(gacha, "paid_type");
    free = paid = 0;
    if (paidType == PaidByItem) {
        json& data = ObjectIn(state, "UserData");
        json& items = ArrayIn(data, "UserItemList");
        // No row means none held. With a price of 0 the payment still succeeds then, and
        // `spentItem` stays null, which `Start` answers as an item with a null id.
        json* row = RowWith(items, "item_id", NumberAt(gacha, "item_id"));
        const std::int64_t held = row ? NumberAt(*row, "number") : 0;
        if (held < price) return false;
        if (row) {
            (*row)["number"] = std::to_string(held - price);
            spentItem = *row;
        }
        return true;
    }
    // Any other paid type fails here and reaches the client with the same code as a short balance.
    if (paidType != PaidByGems && paidType != PaidByPaidGems) return false;
    json& summary = ObjectIn(state, "UserVirtualMoneySummary");
    const std::int64_t freeHeld = NumberAt(summary, "free_amount");
    const std::int64_t apple = NumberAt(summary, "apple_amount");
    const std::int64_t google = NumberAt(summary, "google_amount");
    const std::int64_t usable = paidType == PaidByGems ? freeHeld + apple + google : apple + google;
    if (usable < price) return false;
    // Free gems go first, then the apple balance, then google. A price of 300 against 120 free,
    // 100 apple and 500 google gives free 120 and paid 180, of which 100 come from apple and 80
    // from google, leaving 0, 0 and 420. For the paid-only type `free` stays 0 and the free
    // balance is not touched.
    free = paidType == PaidByGems ? std::min(freeHeld, price) : 0;
    paid = price - free;
    const std::int64_t fromApple = std::min(apple, paid);
    summary["free_amount"] = std::to_string(freeHeld - free);
    summary["apple_amount"] = std::to_string(apple - fromApple);
    summary["google_amount"] = std::to_string(google - (paid - fromApple));
    return true;
}

engine::Result<json> Refuse(std::int32_t code, std::int32_t* refusal, const std::string& why) {
    if (refusal) *refusal = code;
    return engine::Fail("gacha/start: " + why);
}

}  // namespace

// The calls named here leave the state as it was. The draw and the user's treasure steps change
// it, so they have their own functions and the caller saves after them.
bool GachaRules::Serves(const std::string& path) {
    return path == "gacha/list" || path == "treasure/getActiveTreasure" || path == "treasure/isPromotion";
}

json GachaRules::Lists(const Fixtures& fixtures, std::chrono::system_clock::time_point now, const json& state) {
    const json data = Member(state, "UserData");
    json lists = {{"GachaGroupList", data.value("GachaGroupList", json::array())}};
    // Rows stored for the user win over the fixture and are answered without the tutorial filter.
    if (!lists["GachaGroupList"].is_array() || lists["GachaGroupList"].empty()) {
        const json fixture = ListFixture(fixtures);
        const std::string tutorialGroup = TextOf(fixture, "TutorialGroupId");
        const bool tutorial = GachaTutorialPending(state);
        json groups = json::array();
        const json all = fixture.value("GachaGroupList", json::array());
        // The two comparisons must agree for a group to pass. With tutorial group 5, a pending
        // user gets group 5 alone and another user gets each group except 5.
        if (all.is_array())
            for (const json& group : all)
                if (group.is_object() && (TextOf(group, "id") == tutorialGroup) == tutorial) groups.push_back(group);
        lists["GachaGroupList"] = std::move(groups);
    }
    const json histories = data.value("UserGachaHistoryList", json::array());
    lists["UserGachaHistoryList"] = histories.is_array() ? TodaysHistories(histories, DayOf(now)) : json::array();
    const json groupHistories = data.value("UserGachaGroupHistoryList", json::array());
    lists["UserGachaGroupHistoryList"] = groupHistories.is_array() ? groupHistories : json::array();
    return lists;
}

engine::Result<json> GachaRules::Start(std::string_view body, const Fixtures& fixtures, const EnhancementTables& tables,
                                       std::chrono::system_clock::time_point now, json& state, std::int32_t* refusal) {
    const json sent = ObjectOrEmpty(body);
    const auto gachaId = sent.contains("GachaId") ? WholeNumber(sent["GachaId"]) : std::nullopt;
    if (!gachaId) return Refuse(IllegalRequest, refusal, "no gacha id");
    // Each gacha has its own fixture, named by its id; an unknown id ends as an empty object and
    // is refused just below.
    const json fixture = ObjectOrEmpty(fixtures.Payload("gacha/start/" + std::to_string(*gachaId)).value_or("{}"));
    const json gacha = Member(fixture, "Gacha");
    const json rewards = fixture.value("Rewards", json::array());
    if (gacha.empty() || !rewards.is_array() || rewards.empty())
        return Refuse(IllegalRequest, refusal, "no gacha " + std::to_string(*gachaId));

    // The whole reward list is checked, not just the rewards due now, so whether a gacha is
    // refused does not depend on where the user's cursor stands.
    for (const json& reward : rewards)
        if (!RewardGrant::Grants(Drawn(reward).type)) return Refuse(IllegalRequest, refusal, "a reward of no present kind");

    const json list = ListFixture(fixtures);
    const std::int64_t groupId = NumberAt(gacha, "gacha_group_id");
    const bool tutorialDraw = TextOf(list, "TutorialGroupId") == std::to_string(groupId);
    if (tutorialDraw && !GachaTutorialPending(state)) return Refuse(IllegalRequest, refusal, "the tutorial gacha is past");
    // Stays 0, meaning no group limit, when the list lacks the group or the group has no
    // `draw_limit`.
    std::int64_t groupLimit = 0;
    for (const json& group : list.value("GachaGroupList", json::array()))
        if (NumberAt(group, "id") == groupId) groupLimit = NumberAt(group, "draw_limit");

    // From here on the work is done on a copy. A refusal further down simply drops it, so payment
    // and counting need no undoing.
    json changed = state;
    json& data = ObjectIn(changed, "UserData");
    json& histories = ArrayIn(data, "UserGachaHistoryList");
    json& groupHistories = ArrayIn(data, "UserGachaGroupHistoryList");
    const std::int64_t today = DayOf(now);
    json* history = RowWith(histories, "gacha_id", *gachaId);
    // A row of an earlier day counts as 0. If it says 3 draws from yesterday, the row is rewritten
    // below with today's date and a count of 1.
    const std::int64_t drawnToday = history && NumberAt(*history, "date") == today ? NumberAt(*history, "draw_cnt") : 0;
    const std::int64_t dailyLimit = NumberAt(gacha, "daily_draw_limit");
    if (dailyLimit > 0 && drawnToday >= dailyLimit) return Refuse(IllegalRequest, refusal, "the daily limit is used up");
    // The group count has no date and runs on over the days, unlike the daily count.
    json* groupHistory = RowWith(groupHistories, "gacha_group_id", groupId);
    const std::int64_t drawnInGroup = groupHistory ? NumberAt(*groupHistory, "draw_cnt") : 0;
    if (groupLimit > 0 && drawnInGroup >= groupLimit) return Refuse(IllegalRequest, refusal, "the group limit is used up");

    std::int64_t free = 0, paid = 0;
    json spentItem;
    if (!Pay(changed, gacha, free, paid, spentItem)) return Refuse(NotEnoughNumber, refusal, "the balance is short of the price");

    if (!history) {
        // The id is worked out before the row is added, and the pointer is taken after it, since
        // adding may move the array.
        histories.push_back({{"id", std::to_string(NextId(histories))}, {"gacha_id", *gachaId}});
        history = &histories.back();
    }
    (*history)["date"] = today;
    (*history)["draw_cnt"] = drawnToday + 1;
    if (!groupHistory) {
        groupHistories.push_back({{"id", std::to_string(NextId(groupHistories))}, {"gacha_group_id", groupId}});
        groupHistory = &groupHistories.back();
    }
    (*groupHistory)["draw_cnt"] = drawnInGroup + 1;
    // Copied for the answer now, because the grants below work on the whole of `changed` and the
    // two pointers lead into its arrays.
    const json historyRow = *history, groupHistoryRow = *groupHistory;

    json& shop = ObjectIn(changed, "Shop");
    ArrayIn(shop, "usage").push_back({{"Name", TextOf(gacha, "title")},
                                      {"Price", NumberAt(gacha, "price")},
                                      {"PurchasedTime", Envelope::FormatTime(now)},
                                      {"FreeAmount", free},
                                      {"PaidAmount", paid},
                                      {"ShopType", 0}});

    // A cursor per gacha id remembers which reward comes next, so a user's draws go on where the
    // last one stopped.
    json& cursors = ObjectIn(changed, "GachaCursors");
    const std::string key = std::to_string(*gachaId);
    std::int64_t cursor = NumberAt(cursors, key.c_str());
    json granted = json::array();
    // A gacha without a number draws one reward.
    const std::int64_t number = std::max<std::int64_t>(1, NumberAt(gacha, "number"));
    for (std::int64_t drawn = 0; drawn < number; ++drawn, ++cursor)
        granted.push_back(RewardGrant::GiveOrSend(changed, tables, static_cast<std::int32_t>(drawn) + 1,
                                                  Drawn(rewards[static_cast<std::size_t>(cursor) % rewards.size()]),
                                                  GachaPresentText, now));
    // Stored wrapped, so it stays below the reward count. With 10 rewards, a cursor of 8 and 3 to
    // draw, rewards 8, 9 and 0 are given and 11 is stored as 1.
    cursors[key] = cursor % static_cast<std::int64_t>(rewards.size());
    // The groups as the draw found them: the tutorial scene goes on with its own group after its draw.
    json groups = Lists(fixtures, now, changed)["GachaGroupList"];
    if (tutorialDraw) FinishGachaTutorial(changed);

    // The client's summary needs ids and three amounts as text, even for a user who holds no
    // summary yet. The completed object is stored as well as answered, so both agree.
    json summary = Member(changed, "UserVirtualMoneySummary");
    if (!summary.contains("id")) summary["id"] = "1";
    if (!summary.contains("virtual_money_master_id")) summary["virtual_money_master_id"] = "1";
    for (const char* amount : {"apple_amount", "google_amount", "free_amount"})
        summary[amount] = std::to_string(NumberAt(summary, amount));
    changed["UserVirtualMoneySummary"] = summary;

    json answer = {{"RewardList", std::move(granted)},
                   {"UserItem", spentItem.is_object() ? spentItem : json{{"id", nullptr}}},
                   {"UserVirtualMoneySummary", summary},
                   {"GachaGroupList", std::move(groups)},
                   {"UserGachaHistoryList", json::array({historyRow})},
                   {"UserGachaGroupHistoryList", json::array({groupHistoryRow})}};
    // The one place where the caller's state changes, after the last step that can refuse.
    state = std::move(changed);
    return answer;
}

// Expects a path that `Serves` accepts: whatever is neither of the first two is answered as the
// active campaign.
json GachaRules::Answer(const std::string& path, const Fixtures& fixtures, std::chrono::system_clock::time_point now,
                        const json& state) {
    if (path == "gacha/list") return Lists(fixtures, now, state);
    if (path == "treasure/isPromotion") return {{"TreasureInfo", json::object()}};
    return {{"TreasureInfo", ActiveTreasure(fixtures)}};
}

json GachaRules::TreasureInfo(const Fixtures& fixtures, const RewardTables& tables, std::chrono::system_clock::time_point now,
                              json& state) {
    json info = ActiveTreasure(fixtures);
    if (NumberAt(info, "TreasureHuntID") == 0) return {{"TreasureInfo", {{"TreasureHuntID", 0}}}};
    json& treasure = ObjectIn(state, "Treasure");
    const std::int64_t point = std::max<std::int64_t>(0, NumberAt(treasure, "Point"));
    const std::int64_t seen = NumberAt(treasure, "Answered");
    // A set `New` wins over the difference to the last answer. With `Point` 5 and `Answered` 3,
    // fresh is 2 and steps 4 and 5 are listed. A point set back below `Answered` gives 0 rather
    // than a negative count.
    const std::int64_t fresh = treasure.contains("New") ? std::max<std::int64_t>(0, NumberAt(treasure, "New"))
                                                        : std::max<std::int64_t>(0, point - seen);
    json rewards = json::array();
    for (std::int64_t step = point - fresh + 1; step <= point; ++step) {
        const std::vector<GrantedThing> things = tables.TreasureStep(NumberAt(info, "TreasureHuntID"), step);
        // A step without rewards in the tables is still listed, with a default thing, so the
        // entries match the steps reached.
        const GrantedThing thing = things.empty() ? GrantedThing{} : things.front();
        rewards.push_back({{"id", step},
                           {"reward_type", thing.type},
                           {"item_id", thing.id},
                           {"num", thing.number},
                           {"create_time", Envelope::FormatTime(now)}});
    }
    info["Point"] = point;
    info["UserTreasureHuntGetReward"] = std::move(rewards);
    // Marks the steps as reported and uses up `New`, so the caller has to save the state for the
    // next answer to differ.
    treasure["Answered"] = point;
    treasure.erase("New");
    return {{"TreasureInfo", std::move(info)}};
}

void GachaRules::SetTreasure(const Fixtures& fixtures, const RewardTables& tables, std::chrono::system_clock::time_point now,
                             json& state, std::int32_t point, std::optional<std::int32_t> newSteps) {
    json& treasure = ObjectIn(state, "Treasure");
    treasure["Point"] = point;
    // Each step's rewards go into the box once, however the steps are set later.
    const std::int64_t huntId = NumberAt(ActiveTreasure(fixtures), "TreasureHuntID");
    // `Boxed` is the highest step already paid out. At 3 and a point of 5, steps 4 and 5 are
    // boxed; setting the point to 2 and back to 5 gives nothing more.
    const std::int64_t boxed = NumberAt(treasure, "Boxed");
    for (std::int64_t step = boxed + 1; huntId != 0 && step <= point; ++step)
        for (const GrantedThing& thing : tables.TreasureStep(huntId, step))
            if (RewardGrant::Grants(thing.type))
                PresentRules::GivePresent(state, thing.type, thing.id, thing.number, "", TreasurePresentText, now);
    // The mark does not fall with the point. Without a campaign it stays put, so steps reached
    // meanwhile can still be paid once a campaign is there.
    if (huntId != 0) treasure["Boxed"] = std::max<std::int64_t>(boxed, point);
    // Without a given number an older `New` has to go, or it would override the count since the
    // last answer.
    if (newSteps)
        treasure["New"] = *newSteps;
    else
        treasure.erase("New");
}

}  // namespace devserver
