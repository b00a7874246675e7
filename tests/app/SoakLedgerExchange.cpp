// The ledger's rule of an exchange: the offer of the server's fixtures, within its period and limits,
// its recipe paid (pieces in the order sent, taken out of the teams that wore them), its reward and
// bonus character given.
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include <date/date.h>

#include <algorithm>

namespace app_test {
namespace {

using nlohmann::json;

// The shops are numbered from 1, as the fixture paths exchange/list/1 to exchange/list/9.
constexpr int ExchangeShops = 9;
// The recipe's members carry the slot's number at their end, from recipe_type_1 to recipe_type_4.
constexpr int ExchangeRecipeSlots = 4;

}  // namespace

// The shops are searched in order and the first offer with the id wins. It is handed back as a
// copy, so the caller may keep it after the fixture's list is gone.
std::optional<json> SoakLedger::ExchangeOffer(std::int64_t offerId) const {
    for (int shop = 1; shop <= ExchangeShops; ++shop)
        for (const json& offer : WireList(tables_.Fixture("exchange/list/" + std::to_string(shop)), "ExchangeRewardList"))
            if (WireNumber(offer, "id") == offerId) return offer;
    return std::nullopt;
}

// True means the exchange should be turned down, which includes an offer that no shop lists. The
// recipe is not looked at here; Exchange checks the payment.
bool SoakLedger::ExchangeRefusable(const SoakCall& call, DateTime now) const {
    const std::optional<json> offer = ExchangeOffer(WireNumber(call.body, "ExchangeRewardId"));
    if (!offer) return true;
    // Whole seconds matter because the times are compared as texts: a fraction after the seconds
    // would make the clock sort behind an end in that same second.
    const std::string clock = date::format("%F %T", date::floor<std::chrono::seconds>(now));
    const std::string end = WireText(*offer, "end_at"), start = WireText(*offer, "start_at");
    // Both ends belong to the period, and an empty text sets no bound on its side.
    if ((!end.empty() && clock > end) || (!start.empty() && clock < start)) return true;
    const auto counted = exchanges_.find(WireNumber(*offer, "id"));
    const std::vector<std::string> days = counted == exchanges_.end() ? std::vector<std::string>{} : counted->second;
    // The recorded days are texts such as 2024-05-31, so the first ten characters of the clock
    // match a day and the first seven a month. With 2024-05-01 and 2024-05-31 recorded, 2024-05
    // counts 2 and 2024-05-31 counts 1.
    const std::string day = clock.substr(0, 10), month = clock.substr(0, 7);
    const auto sum = [&](const std::string& prefix) {
        return static_cast<std::int64_t>(std::count_if(days.begin(), days.end(), [&](const std::string& at) { return at.starts_with(prefix); }));
    };
    // A limit of 0 is no limit. With a limit of 3, two exchanges leave room for another and three
    // do not.
    const auto used = [&](const char* limit, std::int64_t count) { return WireNumber(*offer, limit) > 0 && count >= WireNumber(*offer, limit); };
    // The total adds the count the fixture already carries to the ledger's own; the month and the
    // day count the ledger's records alone.
    return used("limit_cnt_total", WireNumber(*offer, "exchange_cnt_total") + static_cast<std::int64_t>(days.size())) ||
           used("limit_cnt_month", sum(month)) || used("limit_cnt_day", sum(day));
}

void SoakLedger::Exchange(const SoakCall& call, const json* payload, DateTime now) {
    const std::int64_t offerId = WireNumber(call.body, "ExchangeRewardId");
    const std::optional<json> offer = ExchangeOffer(offerId);
    if (!offer) {
        Object(call, "offer " + std::to_string(offerId) + " is in no shop");
        return;
    }
    // This must run before today's exchange is recorded below, or the call would count against its
    // own limit. An objection does not stop the booking.
    if (ExchangeRefusable(call, now)) Object(call, "offer " + std::to_string(offerId) + " exchanged outside its period or limits");
    const std::vector<std::int64_t> paidPieces = WireNumbers(WireList(call.body, "UserEquipmentIds"));
    // The position runs on across the slots: if slot 1 takes two pieces, slot 2 starts at the
    // third id sent.
    std::size_t next = 0;
    for (int slot = 1; slot <= ExchangeRecipeSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const std::int64_t kind = WireNumber(*offer, ("recipe_type_" + n).c_str());
        const std::int64_t id = WireNumber(*offer, ("recipe_id_" + n).c_str());
        const std::int64_t number = WireNumber(*offer, ("recipe_num_" + n).c_str());
        // An empty slot is passed over, not taken as the recipe's end, so a later slot is still
        // paid.
        if (id == 0) continue;
        if (kind == 1 || kind == 2) {
            auto& stacks = kind == 1 ? items_ : materials_;
            const auto held = stacks.find(id);
            if (held == stacks.end() || held->second < number) Object(call, "paid with too few of " + std::to_string(kind) + "/" + std::to_string(id));
            AddStack(stacks, id, -number);
            continue;
        }
        // Pieces of the asked piece's group, in the order sent; a worn one leaves its team.
        const SoakEquipmentRow* asked = tables_.Equipment(id);
        for (std::int64_t k = 0; k < number; ++k) {
            // When the ids run out the search goes on with 0, while next stays at the end of the
            // list.
            const std::int64_t pieceId = next < paidPieces.size() ? paidPieces[next++] : 0;
            const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == pieceId; });
            const SoakEquipmentRow* master = piece == pieces_.end() ? nullptr : tables_.Equipment(piece->equipmentId);
            // A piece pays by its group, not its exact equipment id. One that does not fit has
            // still used its turn, so the next id is tried for the next piece asked.
            if (!asked || !master || master->group != asked->group || piece->locked) {
                Object(call, "piece " + std::to_string(pieceId) + " does not pay for slot " + n);
                continue;
            }
            pieces_.erase(piece);
            for (Slot& team : slots_) std::replace(team.pieces.begin(), team.pieces.end(), pieceId, std::int64_t{0});
        }
    }
    // Too few ids show up in the loop above; this catches the ones left over.
    if (next != paidPieces.size()) Object(call, "more pieces sent than the recipe asks");
    exchanges_[offerId].push_back(date::format("%F", date::floor<date::days>(now)));

    // The order counts, for the answer's rows are matched by position: the reward first, then the
    // bonus character.
    std::vector<SoakThing> things{{WireNumber(*offer, "reward_type"), WireNumber(*offer, "reward_id"), WireNumber(*offer, "reward_num")}};
    if (const std::int64_t bonus = WireNumber(*offer, "bonus_reward_chara_id"); bonus != 0) things.push_back({4, bonus, 1});
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    if (payload && rows.size() != things.size()) Object(call, std::to_string(rows.size()) + " rewards for " + std::to_string(things.size()));
    // The loop runs over what the offer gives, not over the rows answered, so a lost or short
    // answer still gives every reward, with null for the missing row.
    for (std::size_t k = 0; k < things.size(); ++k)
        GiveOrSend(things[k], payload && k < rows.size() ? &rows[k] : nullptr, call, now);
    if (payload)
        for (const char* list : {"UserItemList", "UserMaterialList"})
            for (const json& row : WireList(*payload, list)) {
                const bool item = std::string(list) == "UserItemList";
                const std::int64_t id = WireNumber(row, item ? "item_id" : "material_id");
                const auto& stacks = item ? items_ : materials_;
                const auto held = stacks.find(id);
                // This comes after both the payment and the rewards, since the answered number is
                // compared with the final stock. A stack the ledger does not hold counts as 0.
                if (WireNumber(row, "number") != (held == stacks.end() ? 0 : held->second))
                    Object(call, std::string(list) + " answered as " + row.dump());
            }
}

}  // namespace app_test
