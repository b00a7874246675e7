/*
 * Answers the two exchange calls by joining the offers of the fixtures with the counts kept in the
 * user's state, and names the unseen shops for the login. Listing a shop stores the fixture's
 * counts as the user's and marks the shop as seen. An exchange checks the offer's period and
 * limits first, then pays, grants and counts on a copy of the state. The copy replaces the state
 * only after the answer is built, so a refusal at any step loses nothing.
 */
#include "devserver/core/ExchangeRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Envelope.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;
using Clock = std::chrono::system_clock;

constexpr std::int64_t ItemKind = 1;
constexpr std::int64_t MaterialKind = 2;
constexpr std::int64_t EquipmentKind = 3;
constexpr int RecipeSlots = 4;

// A missing key and a value that is no whole number both give 0, and the callers rely on it: a
// limit of 0 is no limit, a recipe id of 0 an empty slot, a bonus character of 0 no bonus.
std::int64_t AmountOf(const json& row, const std::string& key) {
    return row.is_object() && row.contains(key) ? WholeNumber(row[key]).value_or(0) : 0;
}

std::string TextAt(const json& row, const char* key) {
    return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

// The reference points into the data, so changes to it are changes to the user's list. A member
// that is missing or no array becomes an empty list first.
json& ListOf(json& data, const char* key) {
    json& rows = data[key];
    if (!rows.is_array()) rows = json::array();
    return rows;
}

// The comparison is with the optional itself, so a row whose value does not read matches no
// number, not even 0.
json::iterator RowWith(json& rows, const char* key, std::int64_t value) {
    return std::find_if(rows.begin(), rows.end(), [key, value](const json& row) {
        return row.is_object() && row.contains(key) && WholeNumber(row[key]) == value;
    });
}

/// "yyyy-MM-dd HH:mm:ss" read as UTC, as the server reports its time; none for another text.
std::optional<Clock::time_point> TimeOf(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The seventh field is there to catch text after the seconds: "2030-01-31 10:00:00Z" fills all
    // seven and is rejected, while the bare time fills six.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    // The calendar check matters because the conversion to days below would carry a surplus day
    // over: 2030-02-30 would become 2 March.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s);
}

// The exact end still belongs to the period. An end that is missing or does not read never ends
// the offer.
bool Ended(const json& offer, Clock::time_point now) {
    const auto end = TimeOf(TextAt(offer, "end_at"));
    return end && now > *end;
}

// A missing or unreadable start counts as begun, so such an offer is open from the outset.
bool Begun(const json& offer, Clock::time_point now) {
    const auto start = TimeOf(TextAt(offer, "start_at"));
    return !start || now >= *start;
}

/// The offers of a shop's fixture; none when it is missing or holds something else.
std::vector<json> OffersAt(const Fixtures& fixtures, const std::string& path) {
    std::vector<json> offers;
    // Parsing without exceptions yields a discarded value for broken text; that is no object, so
    // it ends in the empty list like a missing fixture.
    const json payload = json::parse(fixtures.Payload(path).value_or("{}"), nullptr, false);
    if (!payload.is_object() || !payload.contains("ExchangeRewardList") || !payload["ExchangeRewardList"].is_array())
        return offers;
    for (const json& row : payload["ExchangeRewardList"])
        if (row.is_object()) offers.push_back(row);
    return offers;
}

std::string ShopPath(std::int64_t exchangeId) { return std::string(ExchangeRules::OfferFixtures) + std::to_string(exchangeId); }

struct FoundOffer {
    std::string shopPath;
    json row;
};

// The first match in the order of the fixture paths wins, so offer ids need to be unique over all
// shops. The path is kept because the exchange answers with the list of the shop the offer came
// from.
std::optional<FoundOffer> FindOffer(const Fixtures& fixtures, std::int64_t offerId) {
    for (const std::string& path : fixtures.PayloadPaths(ExchangeRules::OfferFixtures))
        for (json& row : OffersAt(fixtures, path))
            if (AmountOf(row, "id") == offerId) return FoundOffer{path, std::move(row)};
    return std::nullopt;
}

/// The server day and month an exchange is counted in.
struct Period {
    std::string day;    ///< "yyyy-MM-dd"
    std::string month;  ///< "yyyy-MM"

    // The month is cut from the day, "2030-05-17" giving "2030-05", so `day` has to stay declared
    // before `month`: members are initialized in the order of declaration.
    explicit Period(Clock::time_point now) : day(Envelope::FormatTime(now).substr(0, 10)), month(day.substr(0, 7)) {}
};

struct Counts {
    std::int64_t day = 0;
    std::int64_t month = 0;
    std::int64_t total = 0;
};

/// The user's counts of the offer: its fixture's until the user exchanged it, and none of an earlier day
/// or month.
Counts CountsOf(const json& state, const json& offer, const Period& period) {
    const std::string id = std::to_string(AmountOf(offer, "id"));
    const json kept = state.contains("ExchangeCounts") && state["ExchangeCounts"].is_object()
                          ? state["ExchangeCounts"].value(id, json())
                          : json();
    // Without a record of the user the fixture's counts hold as they are, whatever the day.
    if (!kept.is_object())
        return {AmountOf(offer, "exchange_cnt_day"), AmountOf(offer, "exchange_cnt_month"), AmountOf(offer, "exchange_cnt_total")};
    // The day and the month expire separately and the total never does: a record of 2030-05-31
    // with 2, 5 and 9 reads 0, 0 and 9 on 2030-06-01.
    return {TextAt(kept, "day") == period.day ? AmountOf(kept, "daily") : 0,
            TextAt(kept, "month") == period.month ? AmountOf(kept, "monthly") : 0, AmountOf(kept, "total")};
}

// Writes the whole record anew under the current day and month, so the counts passed must already
// be those of this period, as CountsOf gives them; older ones would be revived as today's.
void KeepCounts(json& state, const std::string& offerId, const Counts& counts, const Period& period) {
    json& kept = state["ExchangeCounts"];
    if (!kept.is_object()) kept = json::object();
    kept[offerId] = {{"day", period.day}, {"daily", counts.day}, {"month", period.month}, {"monthly", counts.month},
                     {"total", counts.total}};
}

/// The fixture's counts of offers the user meets for the first time become the user's of this day and
/// month.
void MeetOffers(json& state, const std::vector<json>& offers, const Period& period) {
    for (const json& offer : offers) {
        const std::string id = std::to_string(AmountOf(offer, "id"));
        // An offer already met keeps its record. For a new one, storing the fixture's counts dates
        // them: a daily count of 1 met today reads 0 tomorrow, whereas without a record it would
        // come back from the fixture every day.
        if (state.contains("ExchangeCounts") && state["ExchangeCounts"].is_object() && state["ExchangeCounts"].contains(id)) continue;
        KeepCounts(state, id, CountsOf(state, offer, period), period);
    }
}

// Works on its own copy of the row and writes the counts as texts, the form the offer's other
// values have.
json ShownOffer(json offer, const Counts& counts) {
    offer["exchange_cnt_day"] = std::to_string(counts.day);
    offer["exchange_cnt_month"] = std::to_string(counts.month);
    offer["exchange_cnt_total"] = std::to_string(counts.total);
    return offer;
}

json ShopList(const Fixtures& fixtures, const std::string& shopPath, const Period& period, const json& state) {
    json list = json::array();
    for (const json& offer : OffersAt(fixtures, shopPath)) list.push_back(ShownOffer(offer, CountsOf(state, offer, period)));
    return list;
}

// With a limit of 3, a count of 2 leaves one more exchange and a count of 3 none.
bool LimitUsed(const json& offer, const char* limitKey, std::int64_t count) {
    const std::int64_t limit = AmountOf(offer, limitKey);
    return limit > 0 && count >= limit;
}

/// Takes the number from the held row of the id; fails, naming it, when fewer are held.
engine::Result<void> TakeHeld(json& rows, const char* idKey, std::int64_t id, std::int64_t number, const std::string& what) {
    // A slot that asks nothing is paid even when the user has no row of the id.
    if (number <= 0) return {};
    const auto held = RowWith(rows, idKey, id);
    // No row counts as 0 held. As the number asked is above 0 here, that case always fails below,
    // before the row would be written to. A row used up stays in the list with the number "0".
    const std::int64_t count = held == rows.end() ? 0 : AmountOf(*held, "number");
    if (count < number)
        return engine::Fail("exchange/start: " + std::to_string(count) + " of " + what + " " + std::to_string(id) + " held, " +
                            std::to_string(number) + " asked");
    (*held)["number"] = std::to_string(count - number);
    return {};
}

// Called when a piece leaves the user's list, so that no team goes on naming it. An emptied slot
// holds null, and the other slots of the team keep their places.
void TakeOutOfTeams(json& data, std::int64_t pieceId) {
    for (json& team : ListOf(data, "UserPartyList"))
        for (const char* field : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            if (team.is_object() && team.contains(field) && WholeNumber(team[field]) == pieceId) team[field] = nullptr;
}

engine::Result<std::vector<std::int64_t>> PaidPieces(const json& sent) {
    std::vector<std::int64_t> ids;
    const json list = sent.value("UserEquipmentIds", json());
    // No list at all is the normal case of an offer without equipment slots, and means no pieces.
    if (list.is_null()) return ids;
    if (!list.is_array()) return engine::Fail("exchange/start: 'UserEquipmentIds' is no list");
    for (const json& value : list) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail("exchange/start: 'UserEquipmentIds' holds " + value.dump());
        // Caught here, a repeated id gets its own message; in Pay the first mention would already
        // have erased the piece, and the second would be reported as not the user's.
        if (std::find(ids.begin(), ids.end(), *id) != ids.end())
            return engine::Fail("exchange/start: equipment " + std::to_string(*id) + " named twice");
        ids.push_back(*id);
    }
    return ids;
}

/// The offer's recipe paid from the user's data: held items and materials, and the pieces in slot order.
engine::Result<void> Pay(const json& offer, const std::vector<std::int64_t>& pieceIds, const EnhancementTables& tables, json& data) {
    // Counts the pieces used over all slots. With ids 7, 8, 9, a slot 1 asking two and a slot 3
    // asking one, slot 1 takes 7 and 8 and slot 3 takes 9. Slots are paid as they are reached, so
    // a failure in a later one leaves the earlier ones taken: the data passed must be a copy the
    // caller can drop.
    std::size_t next = 0;
    for (int slot = 1; slot <= RecipeSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const std::int64_t kind = AmountOf(offer, "recipe_type_" + n);
        const std::int64_t id = AmountOf(offer, "recipe_id_" + n);
        const std::int64_t number = AmountOf(offer, "recipe_num_" + n);
        // Tested before the kind, so an empty slot may carry any kind without failing.
        if (id == 0) continue;
        if (kind == ItemKind) {
            if (auto taken = TakeHeld(ListOf(data, "UserItemList"), "item_id", id, number, "item"); !taken) return taken;
        } else if (kind == MaterialKind) {
            if (auto taken = TakeHeld(ListOf(data, "UserMaterialList"), "material_id", id, number, "material"); !taken)
                return taken;
        } else if (kind == EquipmentKind) {
            // The recipe's equipment only supplies the group; any owned piece of that group can
            // pay, whichever equipment it is.
            const auto asked = tables.Equipment(id);
            if (!asked) return engine::Fail("exchange/start: the master lacks equipment " + std::to_string(id) + " of slot " + n);
            for (std::int64_t k = 0; k < number; ++k) {
                if (next >= pieceIds.size())
                    return engine::Fail("exchange/start: slot " + n + " asks " + std::to_string(number) + " pieces, too few named");
                const std::int64_t pieceId = pieceIds[next++];
                const std::string piece = "exchange/start: equipment " + std::to_string(pieceId);
                json& pieces = ListOf(data, "UserEquipmentList");
                const auto owned = RowWith(pieces, "id", pieceId);
                if (owned == pieces.end()) return engine::Fail(piece + " is not the user's");
                const auto master = tables.Equipment(AmountOf(*owned, "equipment_id"));
                if (!master || master->group != asked->group)
                    return engine::Fail(piece + " is not of the group of equipment " + std::to_string(id));
                // The last check on the piece. The erase that follows makes `owned` invalid, so
                // anything needed from the row must be read before it.
                if (AmountOf(*owned, "locked") != 0) return engine::Fail(piece + " is locked");
                pieces.erase(owned);
                TakeOutOfTeams(data, pieceId);
            }
        } else {
            return engine::Fail("exchange/start: slot " + n + " of kind " + std::to_string(kind));
        }
    }
    // Too few pieces fail inside the slots; this catches the surplus, which would otherwise be
    // ignored without a word to the caller.
    if (next != pieceIds.size()) return engine::Fail("exchange/start: more pieces named than the slots ask");
    return {};
}

/// The present box's reason text of an exchange's reward past a holding cap.
constexpr const char* ExchangePresentText = "交換所の報酬";

engine::Result<json> List(std::string_view body, const Fixtures& fixtures, Clock::time_point now, json& state) {
    const json sent = json::parse(body, nullptr, false);
    const auto exchangeId = sent.is_object() ? WholeNumber(sent.value("ExchangeId", json())) : std::nullopt;
    if (!exchangeId) return engine::Fail("exchange/list: no whole 'ExchangeId'");
    json seen = state.value("ExchangeSeen", json::array());
    if (!seen.is_array()) seen = json::array();
    // Each shop is noted once, as a number; NewExchanges looks for the same form and then leaves
    // the shop out.
    if (std::find(seen.begin(), seen.end(), json(*exchangeId)) == seen.end()) seen.push_back(*exchangeId);
    const Period period(now);
    const std::string shopPath = ShopPath(*exchangeId);
    MeetOffers(state, OffersAt(fixtures, shopPath), period);
    const json list = ShopList(fixtures, shopPath, period, state);
    state["ExchangeSeen"] = std::move(seen);
    return json{{"ExchangeRewardList", list}};
}

engine::Result<json> Start(std::string_view body, const Fixtures& fixtures, const EnhancementTables& tables, Clock::time_point now,
                           json& state, std::int32_t& refusal) {
    const json sent = json::parse(body, nullptr, false);
    const auto offerId = sent.is_object() ? WholeNumber(sent.value("ExchangeRewardId", json())) : std::nullopt;
    if (!offerId) return engine::Fail("exchange/start: no whole 'ExchangeRewardId'");
    const std::string name = "exchange/start: offer " + std::to_string(*offerId);
    const auto found = FindOffer(fixtures, *offerId);
    if (!found) return engine::Fail(name + " is in no shop");
    const json& offer = found->row;
    // The one refusal with its own code. The other failures keep the code the caller put into
    // `refusal`.
    if (Ended(offer, now)) {
        refusal = ExchangeRules::ExchangeOutsidePeriod;
        return engine::Fail(name + " ended at " + TextAt(offer, "end_at"));
    }
    if (!Begun(offer, now)) return engine::Fail(name + " begins at " + TextAt(offer, "start_at"));
    const Period period(now);
    // Read once, before anything is paid; the limits are tested on these counts and the raised
    // ones are derived from them.
    const Counts counts = CountsOf(state, offer, period);
    if (LimitUsed(offer, "limit_cnt_total", counts.total)) return engine::Fail(name + ": its total limit is used up");
    if (LimitUsed(offer, "limit_cnt_month", counts.month)) return engine::Fail(name + ": its monthly limit is used up");
    if (LimitUsed(offer, "limit_cnt_day", counts.day)) return engine::Fail(name + ": its daily limit is used up");
    const auto pieceIds = PaidPieces(sent);
    if (!pieceIds) return engine::Fail(pieceIds.Error());

    // From here on the changes go to the copy, and each early return simply drops it.
    json changed = state;
    if (!changed["UserData"].is_object()) changed["UserData"] = json::object();
    RewardGrant::KeepPieceIds(changed);
    if (auto paid = Pay(offer, *pieceIds, tables, changed["UserData"]); !paid) return engine::Fail(paid.Error());
    std::vector<GrantedThing> things{{static_cast<std::int32_t>(AmountOf(offer, "reward_type")),
                                      static_cast<std::int32_t>(AmountOf(offer, "reward_id")),
                                      static_cast<std::int32_t>(AmountOf(offer, "reward_num"))}};
    // Checked after the payment, which is harmless because the payment was made on the copy.
    if (!RewardGrant::Grants(things.front().type)) return engine::Fail(name + ": its reward is of no present kind");
    if (const std::int64_t bonus = AmountOf(offer, "bonus_reward_chara_id"); bonus != 0)
        things.push_back({RewardGrant::Character, static_cast<std::int32_t>(bonus), 1});
    json rewards = json::array();
    // Rows are numbered from 1 in the answer: the reward is row 1 and the bonus character, if
    // there is one, row 2.
    for (std::size_t row = 0; row < things.size(); ++row)
        rewards.push_back(RewardGrant::GiveOrSend(changed, tables, static_cast<std::int32_t>(row) + 1, things[row],
                                                  ExchangePresentText, now));

    // Since counts of an earlier day or month were already read as 0, the first exchange of a new
    // day stores a daily count of 1. This must precede the answer, whose offers show the counts of
    // the copy.
    KeepCounts(changed, std::to_string(*offerId), {counts.day + 1, counts.month + 1, counts.total + 1}, period);
    json& data = changed["UserData"];
    json answered = {{"RewardList", std::move(rewards)},
                     {"UserItemList", ListOf(data, "UserItemList")},
                     {"UserMaterialList", ListOf(data, "UserMaterialList")},
                     {"ExchangeRewardList", ShopList(fixtures, found->shopPath, period, changed)}};
    // The answer holds copies of the lists by now. `data` refers into the copy, so it must not be
    // used after this move.
    state = std::move(changed);
    return answered;
}

}  // namespace

bool ExchangeRules::Serves(std::string_view path) { return path == "exchange/list" || path == "exchange/start"; }

engine::Result<json> ExchangeRules::Answer(std::string_view path, std::string_view body, const Fixtures& fixtures,
                                           const EnhancementTables& tables, Clock::time_point now, json& state,
                                           std::int32_t* refusalCode) {
    std::int32_t refusal = IllegalRequest;
    // Starts as a failure, so a path that is neither call ends as an illegal request.
    engine::Result<json> answer = engine::Fail("not an exchange call: " + std::string(path));
    if (path == "exchange/list") answer = List(body, fixtures, now, state);
    else if (path == "exchange/start") answer = Start(body, fixtures, tables, now, state, refusal);
    // The code is written on failure only; after a success the caller's variable keeps what it
    // held.
    if (!answer && refusalCode) *refusalCode = refusal;
    return answer;
}

json ExchangeRules::NewExchanges(const Fixtures& fixtures, Clock::time_point now, const json& state) {
    const json seen = state.value("ExchangeSeen", json::array());
    json entries = json::array();
    for (const std::string& path : fixtures.PayloadPaths(OfferFixtures)) {
        // What follows the folder is the shop's id: "exchange/list/12" gives 12. A path whose rest
        // is no whole number is passed over.
        const auto shopId = WholeNumber(json(path.substr(OfferFixtures.size())));
        if (!shopId || (seen.is_array() && std::find(seen.begin(), seen.end(), json(*shopId)) != seen.end())) continue;
        std::optional<Clock::time_point> latest;
        std::string latestText;
        for (const json& offer : OffersAt(fixtures, path)) {
            const auto end = TimeOf(TextAt(offer, "end_at"));
            // Stricter than the exchange itself: an offer without a readable end can be exchanged
            // but is not announced, as there would be no end to report.
            if (AmountOf(offer, "display_state") != 1 || !end || now > *end || !Begun(offer, now)) continue;
            // The time serves the comparison, and the text beside it is kept so that the entry
            // repeats the end as the fixture writes it.
            if (!latest || *end > *latest) {
                latest = end;
                latestText = TextAt(offer, "end_at");
            }
        }
        // Stays empty when no offer of the shop qualified, and the shop then gets no entry.
        if (latest) entries.push_back({{"id", std::to_string(*shopId)}, {"end_at", latestText}});
    }
    return entries;
}

}  // namespace devserver
