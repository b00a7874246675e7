// The ledger's rules for each call: what it costs, what it gives and when it must be refused.
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include <date/date.h>

#include <algorithm>
#include <chrono>

namespace app_test {
namespace {

using nlohmann::json;

/// "yyyy-MM-dd" of a server time.
std::string RuleDay(DateTime time) { return date::format("%F", date::floor<date::days>(time)); }

// Null covers both a value that is no array and an index past its end, so a row the answer lacks
// is handled like no answer. The pointer leads into rows, so callers keep that json in a local for
// as long as they use it.
const json* RuleRow(const json& rows, std::size_t index) {
    return rows.is_array() && index < rows.size() ? &rows[index] : nullptr;
}

// Answer rows and fixture rows carry the same three keys, so both pass through here and can then
// be compared as things.
SoakThing RuleRewardThing(const json& row) {
    return {WireNumber(row, "reward_type"), WireNumber(row, "reward_id"), WireNumber(row, "reward_num")};
}

/// The challenge rows of the server's fixture that are cleared (their count reached its goal).
std::vector<json> RuleClearedChallenges(const json& fixture) {
    std::vector<json> cleared;
    // items() refers to the json it walks, so the object is held in a local for the whole loop.
    const json categories = WireObject(fixture, "Categories");
    // A category whose value is no array is skipped. A row with goal 3 is cleared at 3 or more and
    // not at 2; a goal of 0 is never cleared, even though 0 >= 0.
    for (const auto& [category, rows] : categories.items())
        for (const json& row : rows.is_array() ? rows : json::array())
            if (WireNumber(row, "record_cnt") > 0 && WireNumber(row, "record_numerator") >= WireNumber(row, "record_cnt"))
                cleared.push_back(row);
    return cleared;
}

}  // namespace

// Three outcomes are told apart. An answer with a code other than 0 is compared with the refusal
// the ledger expects, and no rule runs. A call without an answer runs its rule only if applied is
// true. An answer with code 0 runs the rule with its payload, whatever applied says.
void SoakLedger::Apply(const SoakCall& call, bool applied, DateTime serverNow) {
    const json* envelope = call.answer ? &*call.answer : nullptr;
    const std::int64_t code = envelope ? WireNumber(*envelope, "r") : 0;
    // Daily limits and recovery are judged at the answer's own time; serverNow stands in when
    // there is no answer or its time does not parse.
    const DateTime at = envelope ? TryParseDateTime(WireText(*envelope, "t")).value_or(serverNow) : serverNow;
    if (envelope && code != 0) {
        // Judged on the ledger as it stood before the call. A path without a branch below keeps
        // false, so its refusal is passed on as unexpected.
        bool expected = false;
        if (call.path == "quest/start") {
            expected = !MayStart(WireNumber(call.body, "QuestId"), at);
        } else if (call.path == "gacha/start") {
            const SoakGachaRow* gacha = tables_.Gacha(WireNumber(call.body, "GachaId"));
            // A daily limit of 0 means no limit. Type 2 costs an item, type 1 takes paid gems
            // alone, and other types take both kinds. With 100 paid and 250 free gems, a price of
            // 300 makes a refusal expected for type 1 (100 < 300) but not for the gems of both
            // kinds (350).
            expected = !gacha || (gacha->dailyLimit > 0 && DrawsToday(WireNumber(call.body, "GachaId"), at) >= gacha->dailyLimit) ||
                       (gacha->paidType == 2 ? ItemCount(gacha->item) < gacha->price
                                             : (gacha->paidType == 1 ? paid_ : paid_ + free_) < gacha->price);
        } else if (call.path == "shop/prePurchase") {
            expected = ProductSoldOut(WireText(call.body, "PlatformProductId"), at);
        } else if (call.path == "exchange/start") {
            expected = ExchangeRefusable(call, at);
        } else if (call.path == "alchemy/combine") {
            expected = !CombineRefusal(call).empty();
        }
        Refused(call, code, expected);
        return;
    }
    // A call that got no answer and was not applied leaves the ledger as it is.
    if (!envelope && !applied) return;
    // From here on a null payload means the call took effect but its answer is not at hand. The
    // rules then work from the tables and fixtures and skip their comparisons.
    const json* payload = envelope && (*envelope)["d"].is_object() ? &(*envelope)["d"] : nullptr;
    if (envelope && !payload) return;

    // The rule runs before the balance check further down, since the billing info is compared with
    // the gems left after the call. A path that matches no branch changes nothing here but still
    // reaches the checks below.
    if (call.path == "user/loginBonus") LoginBonus(call, payload, at);
    else if (call.path == "present/receive") ReceivePresents(call, payload, at);
    else if (call.path == "gacha/start") Draw(call, payload, at);
    else if (call.path == "quest/start") StartQuest(call, payload, at);
    else if (call.path == "quest/end") EndQuest(call, payload, at);
    else if (call.path == "quest/giveup") questInProgress_.reset();
    else if (call.path == "shop/prePurchase") PrePurchase(call, payload);
    else if (call.path == "shop/googlePurchase") Purchase(call, payload, at);
    else if (call.path == "equipment/sell") Sell(call, payload);
    else if (call.path == "user/expandInventory") ExpandStorage(call, payload);
    else if (call.path == "party/save") SaveTeams(call);
    else if (call.path == "challenge/receive") ReceiveChallenges(call, payload, at);
    else if (call.path.starts_with("enhancement/")) Enhance(call, payload);
    else if (call.path.starts_with("awakening/")) Awaken(call, payload);
    else if (call.path == "exchange/start") Exchange(call, payload, at);
    else if (call.path == "alchemy/combine") Combine(call, payload);

    // What follows reads the answer, so a call without one ends here.
    if (!payload) return;
    if (call.path == "event/eventTop") TakeEventTop(call, *payload);
    if (call.path == "user/data" || call.path == "present/list") TakeIds(*payload);
    // The two quest calls hand over their profile inside StartQuest and EndQuest, so they are left
    // out here to avoid taking it twice.
    if (call.path != "quest/start" && call.path != "quest/end" && payload->contains("UserMaster"))
        TakeProfile(WireObject(*payload, "UserMaster"), call, at);
    // The answers that carry the balances the client takes, its paid balance among them.
    json billing;
    // If an answer holds several of these keys, the last one found wins.
    if (payload->contains("BillingInfo")) billing = WireObject(*payload, "BillingInfo");
    if (payload->contains("BillingUserBirth")) billing = WireObject(WireObject(*payload, "BillingUserBirth"), "BillingInfo");
    if (payload->contains("BillingGooglePurchase")) billing = WireObject(WireObject(*payload, "BillingGooglePurchase"), "BillingInfo");
    if (!billing.empty()) {
        // A difference is reported, but the ledger keeps its own balances. The stale mark goes in
        // either case, because the client has now been given a paid balance.
        if (WireNumber(billing, "PaidGem") != paid_ || WireNumber(billing, "FreeGem") != free_)
            Object(call, "the billing info's gems " + std::to_string(WireNumber(billing, "PaidGem")) + "/" +
                             std::to_string(WireNumber(billing, "FreeGem")) + ", the ledger's " + std::to_string(paid_) + "/" +
                             std::to_string(free_));
        paidGemsStale_ = false;
    }
}

// One day and one count are kept per gacha, so a count from another day reads as 0: three draws
// yesterday leave none counted today.
std::int64_t SoakLedger::DrawsToday(std::int64_t gacha, DateTime now) const {
    const auto found = drawsByDay_.find(gacha);
    return found != drawsByDay_.end() && found->second.first == RuleDay(now) ? found->second.second : 0;
}

// An unknown product counts as sold out, which makes its refusal expected. The list holds one day
// per credited purchase, so its size is the total and the entries equal to today are the daily
// count. With limits of 3 in total and 1 a day, two purchases on earlier days still allow one now;
// after it, 1 >= 1 closes the day.
bool SoakLedger::ProductSoldOut(const std::string& platformProductId, DateTime now) const {
    const SoakProductRow* product = tables_.Product(platformProductId);
    if (!product) return true;
    const auto found = purchaseDays_.find(platformProductId);
    const std::vector<std::string> days = found == purchaseDays_.end() ? std::vector<std::string>{} : found->second;
    const auto today = static_cast<std::int64_t>(std::count(days.begin(), days.end(), RuleDay(now)));
    return (product->totalLimit > 0 && static_cast<std::int64_t>(days.size()) >= product->totalLimit) ||
           (product->dailyLimit > 0 && today >= product->dailyLimit);
}

void SoakLedger::LoginBonus(const SoakCall& call, const json* payload, DateTime now) {
    const std::string day = RuleDay(now);
    // The bonus is due on the first call of a day. The answer's flag is compared before the early
    // return, so a repeated call on the same day is checked as well.
    const bool due = bonusDay_ != day;
    if (payload && WireObject(*payload, "Extra").value("IsLoginBonus", false) != due)
        Object(call, std::string("the bonus ") + (due ? "was due on " : "was given already on ") + day + " but the answer says otherwise");
    if (!due) return;
    bonusDay_ = day;
    // The day runs from 1 to 7 and starts over: 0 becomes 1, 6 becomes 7, and 7 becomes 1.
    bonusDays_ = bonusDays_ % 7 + 1;
    const json bonus = payload ? WireObject(*payload, "UserLoginBonus") : json::object();
    // Without an answer to name the sheet, sheet 1 is assumed.
    const std::int64_t sheet = payload ? WireNumber(bonus, "login_bonus_sheet_id") : 1;
    if (!tables_.HasSheet(sheet)) Object(call, "no sheet " + std::to_string(sheet));
    if (payload && WireNumber(bonus, "days") != bonusDays_)
        Object(call, "day " + std::to_string(WireNumber(bonus, "days")) + " of the sheet, the ledger's " + std::to_string(bonusDays_));
    const std::vector<SoakThing> things = tables_.SheetDay(sheet, bonusDays_);
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    if (payload && rows.size() != things.size())
        Object(call, std::to_string(rows.size()) + " rewards for " + std::to_string(things.size()) + " rows of the day");
    // What is given comes from the sheet's table; the answer's row at the same index goes along
    // with it, or null where there is none.
    for (std::size_t i = 0; i < things.size(); ++i) GiveOrSend(things[i], payload ? RuleRow(rows, i) : nullptr, call, now);
}

void SoakLedger::ReceivePresents(const SoakCall& call, const json* payload, DateTime now) {
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    const std::vector<std::int64_t> expiredIds = payload ? WireNumbers(WireList(*payload, "ExpiredIdList")) : std::vector<std::int64_t>{};
    // Expiry is compared as text, which follows the order of time as long as it is written in this
    // same fixed-width layout. Flooring to seconds keeps fractions out of the text.
    const std::string clock = date::format("%F %T", date::floor<std::chrono::seconds>(now));
    std::size_t answered = 0;
    for (const std::int64_t id : WireNumbers(WireList(call.body, "Ids"))) {
        const auto present = std::find_if(presents_.begin(), presents_.end(), [&](const Present& kept) { return kept.id == id; });
        // An id of 0 is passed over without an objection.
        if (present == presents_.end()) {
            if (id != 0) Object(call, "present " + std::to_string(id) + " the ledger does not hold");
            continue;
        }
        // An expired present leaves the box without being given. It takes no row of RewardList, so
        // answered stays put and the later presents still meet their own rows.
        if (!present->expiry.empty() && present->expiry < clock) {
            if (payload && std::find(expiredIds.begin(), expiredIds.end(), id) == expiredIds.end())
                Object(call, "expired present " + std::to_string(id) + " not answered as expired");
            presents_.erase(present);
            continue;
        }
        const json* row = payload ? RuleRow(rows, answered++) : nullptr;
        // Copied out, because the erase below ends the present while its thing is still to be
        // given.
        const SoakThing thing = present->thing;
        if (row && RuleRewardThing(*row) != thing) Object(call, "present " + std::to_string(id) + " answered as " + row->dump());
        // A present stays in the box when its thing is past a cap, or when it is of type 4 or 5,
        // already held and without a replacement item. It still uses up an answer row, and that
        // row must carry a UserPresent record.
        const bool kept = PassesCap(thing) || ((thing.type == 4 || thing.type == 5) && HeldAlready(thing) && !ReplacementItem(thing));
        if (kept) {
            if (row && !WireHasRecord(*row, "UserPresent")) Object(call, "present " + std::to_string(id) + " past a cap taken: " + row->dump());
            continue;
        }
        // The flag has to be read before the present is erased.
        if (present->pointReward) ++pointRewardsReceived_;
        presents_.erase(present);
        Give(thing, row, call, "google");
    }
    if (payload && answered != rows.size()) Object(call, std::to_string(rows.size()) + " rows for " + std::to_string(answered) + " presents");
}

void SoakLedger::Draw(const SoakCall& call, const json* payload, DateTime now) {
    const std::int64_t gachaId = WireNumber(call.body, "GachaId");
    const SoakGachaRow* gacha = tables_.Gacha(gachaId);
    if (!gacha) {
        Object(call, "no gacha " + std::to_string(gachaId));
        return;
    }
    if (gacha->paidType == 2) {
        // A missing item is objected to, but the price is taken all the same, so the ledger goes
        // on following a draw that did happen.
        if (ItemCount(gacha->item) < gacha->price) Object(call, "drawn without the item it costs");
        AddStack(items_, gacha->item, -gacha->price);
    } else {
        PayGems(call, gacha->price, gacha->paidType == 1, payload);
    }
    // A first draw creates an entry with an empty day and a count of 0. The empty day differs from
    // today, so it takes the same path as a change of day.
    auto& [day, count] = drawsByDay_[gachaId];
    if (day != RuleDay(now)) day = RuleDay(now), count = 0;
    ++count;
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    if (payload && static_cast<std::int64_t>(rows.size()) != gacha->number)
        Object(call, std::to_string(rows.size()) + " rewards of a draw of " + std::to_string(gacha->number));
    // Without an answer the fixture's rewards follow in their order, one after the other.
    const json fixture = WireList(tables_.Fixture("gacha/start/" + std::to_string(gachaId)), "Rewards");
    for (std::int64_t k = 0; k < gacha->number; ++k) {
        const json* row = payload ? RuleRow(rows, static_cast<std::size_t>(k)) : nullptr;
        SoakThing thing = row ? RuleRewardThing(*row) : SoakThing{};
        // draws_ counts the rewards already drawn from this gacha, and k goes on from there,
        // wrapping at the end of the fixture. With 12 rewards listed and 10 drawn, the next ones
        // are at 10, 11, 0, 1 and so on.
        if (!row && !fixture.empty()) thing = RuleRewardThing(fixture[static_cast<std::size_t>(draws_[gachaId] + k) % fixture.size()]);
        // A reward with a number of 0 or less is given as one.
        thing.number = std::max<std::int64_t>(1, thing.number);
        // Type and id must match an entry of the odds; the number is not compared.
        const bool allowed = std::any_of(gacha->odds.begin(), gacha->odds.end(),
                                         [&](const SoakThing& odd) { return odd.type == thing.type && odd.id == thing.id; });
        if (!allowed) Object(call, "a reward its odds do not list: " + (row ? row->dump() : std::to_string(thing.id)));
        GiveOrSend(thing, row, call, now);
    }
    // Moved on after the loop, since the index above adds k to the old value. Answered draws count
    // too, so a later unanswered one continues behind them.
    draws_[gachaId] += gacha->number;
}

// An unknown quest may not be started. An unlock item of 0 means the quest needs none.
bool SoakLedger::MayStart(std::int64_t questId, DateTime now) const {
    const SoakQuestRow* quest = tables_.Quest(questId);
    return quest && CurrentActionPoints(now) >= quest->ap && (quest->unlockItem == 0 || ItemCount(quest->unlockItem) >= quest->unlockItemNumber);
}

void SoakLedger::StartQuest(const SoakCall& call, const json* payload, DateTime now) {
    const std::int64_t questId = WireNumber(call.body, "QuestId");
    const SoakQuestRow* quest = tables_.Quest(questId);
    if (!quest) {
        Object(call, "no quest " + std::to_string(questId));
        return;
    }
    // The points recovered up to now become the stored count; the recovery time keeps its part step.
    const std::int64_t max = tables_.MaxActionPoints(rank_);
    // Taken before the stored count and the recovery time are changed below.
    const std::int64_t current = CurrentActionPoints(now);
    if (storedActionPoints_ < max) {
        // One recovery step lasts 300 seconds. After 620 seconds two steps have passed, so the
        // recovery time moves on by 600 and the other 20 seconds still count towards the next
        // step. Once the points are full there is no part step to keep and the time becomes now.
        // The max with 0 stops a clock that is behind from moving the recovery time back.
        const auto steps = std::chrono::duration_cast<std::chrono::seconds>(now - recoveryTime_).count() / 300;
        recoveryTime_ = current >= max ? now : recoveryTime_ + std::chrono::seconds(300 * std::max<std::int64_t>(0, steps));
    } else {
        // With the stored count at or above the maximum no step was under way, so recovery counts
        // from this start.
        recoveryTime_ = now;
    }
    if (current < quest->ap) Object(call, "started with " + std::to_string(current) + " action points, it takes " + std::to_string(quest->ap));
    storedActionPoints_ = current - quest->ap;
    if (quest->unlockItem != 0) {
        if (ItemCount(quest->unlockItem) < quest->unlockItemNumber) Object(call, "started without its unlock item");
        AddStack(items_, quest->unlockItem, -quest->unlockItemNumber);
    }
    // Handed over after the points are spent, so the profile meets the ledger as it stands after
    // the start.
    if (payload) TakeProfile(WireObject(*payload, "UserMaster"), call, now);
    // EndQuest takes the quest from here and not from its call, and picks the characters that gain
    // experience from fighters_. Both must therefore be set by the start.
    questInProgress_ = questId;
    fighters_.clear();
    for (const json& slot : WireList(call.body, "UserPartyList"))
        if (const std::int64_t id = WireNumber(slot, "user_character_id"); id != 0) fighters_.push_back(id);
}

void SoakLedger::EndQuest(const SoakCall& call, const json* payload, DateTime now) {
    if (!questInProgress_) {
        Object(call, "no quest in progress");
        return;
    }
    const std::int64_t questId = *questInProgress_;
    // Cleared at once, so a second end without a new start is objected to.
    questInProgress_.reset();
    const SoakQuestRow* quest = tables_.Quest(questId);
    if (!quest) return;
    // Must be read before the quest joins cleared_ near the end; otherwise no clear would count as
    // the first.
    const bool firstClear = !cleared_.contains(questId);
    experience_ += quest->playerExp;
    rank_ = tables_.RankOf(experience_);
    const std::vector<std::int64_t>& levels = tables_.CharacterLevelExp();
    for (Character& chara : characters_) {
        if (std::find(fighters_.begin(), fighters_.end(), chara.id) == fighters_.end()) continue;
        const SoakCharacterRow* master = tables_.Character(chara.charaId);
        // The cap is the lower of the character's maximum level and the length of the level table,
        // which keeps the index below in range. A character without a master row has a cap of 0:
        // it gains experience but no level.
        const std::int64_t cap = std::min<std::int64_t>(master ? master->maxLevel : 0, static_cast<std::int64_t>(levels.size()));
        chara.experience += quest->exp;
        // The entry at a level is the cost of leaving it, and the experience kept is what remains
        // after paying. At level 1 with 280 experience and costs of 100 and then 150, the
        // character reaches level 3 with 30 left.
        while (chara.level < cap && chara.experience >= levels[static_cast<std::size_t>(chara.level)]) {
            chara.experience -= levels[static_cast<std::size_t>(chara.level)];
            ++chara.level;
        }
    }
    if (quest->glint > 0) {
        AddStack(items_, GlintItem, quest->glint);
        // The answer's number is a new total and not a gain, so it is compared after the glint is
        // added.
        if (payload && WireNumber(WireObject(*payload, "UserItem"), "number") != ItemCount(GlintItem))
            Object(call, "glint answered as " + WireObject(*payload, "UserItem").dump());
    }
    // What the battle collected: each reward of the quest once, first-clear ones on the first clear.
    const auto rewards = tables_.QuestRewards(questId);
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    std::vector<std::int64_t> given;
    std::size_t answered = 0;
    for (const std::int64_t id : WireNumbers(WireList(call.body, "KilledIdList"))) {
        const auto reward = rewards.find(id);
        // Unknown and repeated ids are passed over before answered moves on, as are first-clear
        // rewards on later clears. The answer's rows therefore line up with the accepted ids
        // alone.
        if (reward == rewards.end() || std::find(given.begin(), given.end(), id) != given.end()) continue;
        if (reward->second.firstClear && !firstClear) continue;
        given.push_back(id);
        const json* row = payload ? RuleRow(rows, answered++) : nullptr;
        if (row && RuleRewardThing(*row) != reward->second.thing) Object(call, "reward " + std::to_string(id) + " answered as " + row->dump());
        GiveOrSend(reward->second.thing, row, call, now);
    }
    if (payload && answered != rows.size()) Object(call, std::to_string(rows.size()) + " rewards for " + std::to_string(answered) + " collected");
    if (const auto place = tables_.PlaceOf(questId); place && place->episode != 0 && place->mainRoute) {
        const auto group = tables_.GroupQuests(place->group);
        // Episode rewards are given when no quest of the group was cleared before. This quest is
        // not yet in cleared_ here, so its own first clear does not stand in the way.
        const bool groupCleared = std::any_of(group.begin(), group.end(), [&](std::int64_t id) { return cleared_.contains(id); });
        const std::vector<SoakThing> episode = groupCleared ? std::vector<SoakThing>{} : tables_.EpisodeRewards(place->episode);
        const json episodeRows = payload ? WireList(*payload, "EpisodeRewardList") : json::array();
        if (payload && episodeRows.size() != episode.size())
            Object(call, std::to_string(episodeRows.size()) + " episode rewards, the ledger gives " + std::to_string(episode.size()));
        for (std::size_t i = 0; i < episode.size(); ++i) GiveOrSend(episode[i], payload ? RuleRow(episodeRows, i) : nullptr, call, now);
    }
    // Inserted after the first-clear and group checks, which both need the state before this end.
    cleared_.insert(questId);
    json fixture = tables_.Fixture("quest/end/" + std::to_string(questId));
    // A quest without a fixture of its own uses the default one.
    if (fixture.is_null()) fixture = tables_.Fixture("quest/end/default");
    EndEventQuest(call, payload, questId, fixture);
    // A quest's end fixture may raise a held character's extension values (a limit break).
    const std::int64_t extended = WireNumber(WireObject(fixture, "Extra"), "ExtendCharaId");
    const auto held = std::find_if(characters_.begin(), characters_.end(), [&](const Character& chara) { return chara.charaId == extended; });
    if (extended != 0 && held != characters_.end()) {
        const json rises = WireObject(fixture, "CharaExtend");
        const char* keys[] = {"extend_hp", "extend_attack", "extend_defense", "extend_avoidance_prob", "extend_active_skill_1_cnt",
                              "extend_active_skill_2_cnt"};
        // The extensions follow the order of the keys, so a change to one must be made in the
        // other, and there may be no more extensions than keys. The rises are added at each end of
        // the quest, not just at its first clear.
        for (std::size_t i = 0; i < held->extensions.size(); ++i) held->extensions[i] += WireNumber(rises, keys[i]);
    }
    if (payload) TakeProfile(WireObject(*payload, "UserMaster"), call, now);
}

void SoakLedger::PayGems(const SoakCall& call, std::int64_t price, bool paidOnly, const json* payload) {
    // Free gems go first: a price of 300 with 120 free takes those and 180 paid. With paidOnly all
    // 300 are paid gems.
    std::int64_t spentFree = paidOnly ? 0 : std::min(free_, price);
    std::int64_t spentPaid = price - spentFree;
    if (payload) {
        // How a price splits between free and paid gems is the server's to say, within the balances;
        // the client takes both balances of a spend's answer.
        const json summary = WireObject(*payload, "UserVirtualMoneySummary");
        // The summary holds the balances after the spend, with the paid gems split between two
        // stores, so what was spent is the difference from the ledger. From 120 free and 500 paid,
        // an answer of 0 free and 320 paid means 120 + 180 = 300.
        spentFree = free_ - WireNumber(summary, "free_amount");
        spentPaid = paid_ - WireNumber(summary, "google_amount") - WireNumber(summary, "apple_amount");
        paidGemsStale_ = false;
    }
    if (spentFree < 0 || spentPaid < 0 || spentFree + spentPaid != price || (paidOnly && spentFree != 0))
        Object(call, "the price " + std::to_string(price) + " paid as " + std::to_string(spentFree) + " free and " +
                         std::to_string(spentPaid) + " paid gems of " + std::to_string(free_) + "/" + std::to_string(paid_));
    // After an objection the spend worked out above still applies, so with an answer both balances
    // end up as the server gave them.
    free_ -= spentFree;
    paid_ -= spentPaid;
}

bool SoakLedger::Worn(std::int64_t pieceId) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& slot) {
        return std::find(slot.pieces.begin(), slot.pieces.end(), pieceId) != slot.pieces.end();
    });
}

void SoakLedger::Sell(const SoakCall& call, const json* payload) {
    std::vector<std::int64_t> sold;
    for (const std::int64_t id : WireNumbers(WireList(call.body, "UserEquipmentIds"))) {
        // An id listed twice is sold once; without this its second turn would be objected to as a
        // piece not held.
        if (std::find(sold.begin(), sold.end(), id) != sold.end()) continue;
        sold.push_back(id);
        const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == id; });
        if (piece == pieces_.end()) {
            Object(call, "sold piece " + std::to_string(id) + " the ledger does not hold");
            continue;
        }
        // The piece is still sold after this objection, as the call has already taken effect.
        if (piece->locked || Worn(id)) Object(call, "sold piece " + std::to_string(id) + ", which is locked or worn");
        // The master's sale price; a combined piece sells for the price times the rate over 100.
        const SoakEquipmentRow* master = tables_.Equipment(piece->equipmentId);
        const std::int64_t price = master ? master->sellPrice : 0;
        // The division drops the fraction: a combined piece with a price of 150 and a rate of 125
        // brings 187. A piece without a master row brings 0.
        AddStack(items_, GlintItem, piece->combined == 0 || !master ? price : price * master->sellPriceRate / 100);
        pieces_.erase(piece);
    }
    // Compared once after the whole sale, because the answer carries a single total.
    if (payload && WireNumber(WireObject(*payload, "UserItem"), "number") != ItemCount(GlintItem))
        Object(call, "glint answered as " + WireObject(*payload, "UserItem").dump() + ", the ledger holds " + std::to_string(ItemCount(GlintItem)));
}

void SoakLedger::ExpandStorage(const SoakCall& call, const json* payload) {
    const std::int64_t steps = WireNumber(call.body, "ExpandNumber");
    if (inventory_ >= static_cast<std::int64_t>(tables_.Constant("MAX_INVENTORY_NUMBER"))) Object(call, "storage bought past its maximum");
    // Both the price and the added room grow with the number of steps asked for.
    PayGems(call, steps * static_cast<std::int64_t>(tables_.Constant("INVENTORY_EXPAND_GEM")), false, payload);
    inventory_ += steps * static_cast<std::int64_t>(tables_.Constant("INVENTORY_EXPAND_NUMBER"));
    if (payload && WireNumber(WireObject(*payload, "UserMaster"), "inventory") != inventory_)
        Object(call, "storage answered as " + std::to_string(WireNumber(WireObject(*payload, "UserMaster"), "inventory")));
}

// The request itself holds the new teams, so no payload is needed. Slots that it does not name
// keep what they had.
void SoakLedger::SaveTeams(const SoakCall& call) {
    for (const json& row : WireList(call.body, "UserPartyList")) {
        const auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& kept) { return kept.id == WireNumber(row, "id"); });
        if (slot == slots_.end()) {
            Object(call, "a team row the ledger lacks: " + row.dump());
            continue;
        }
        slot->character = WireNumber(row, "user_character_id");
        slot->stone = WireNumber(row, "user_element_stone_id");
        slot->pieces = {WireNumber(row, "user_equipment_id_1"), WireNumber(row, "user_equipment_id_2"), WireNumber(row, "user_equipment_id_3")};
    }
}

std::vector<std::int64_t> SoakLedger::WaitingChallengeCategories() const {
    // The set names a category once, however many of its challenges wait, and returns them in
    // ascending order.
    std::set<std::int64_t> categories;
    for (const json& row : RuleClearedChallenges(tables_.Fixture("challenge/list")))
        if (!challengesReceived_.contains(WireNumber(row, "id"))) categories.insert(WireNumber(row, "category"));
    return {categories.begin(), categories.end()};
}

void SoakLedger::ReceiveChallenges(const SoakCall& call, const json* payload, DateTime now) {
    const std::vector<json> cleared = RuleClearedChallenges(tables_.Fixture("challenge/list"));
    const json rows = payload ? WireList(*payload, "RewardList") : json::array();
    std::size_t answered = 0;
    for (const std::int64_t id : WireNumbers(WireList(call.body, "ChallengeIds"))) {
        const auto challenge = std::find_if(cleared.begin(), cleared.end(), [&](const json& row) { return WireNumber(row, "id") == id; });
        if (challenge == cleared.end()) {
            Object(call, "challenge " + std::to_string(id) + " is not cleared");
            continue;
        }
        // A challenge received before gives nothing again.
        if (!challengesReceived_.insert(id).second) continue;
        // An id that is not cleared, or was received before, even earlier in this same request,
        // has been skipped by now and takes no answer row.
        const json* row = payload ? RuleRow(rows, answered++) : nullptr;
        const SoakThing thing = RuleRewardThing(*challenge);
        if (row && RuleRewardThing(*row) != thing) Object(call, "challenge " + std::to_string(id) + " answered as " + row->dump());
        if (challenge->contains("box")) {
            // Its reward goes to the box, whatever the caps.
            if (row && !WireHasRecord(*row, "UserPresent")) Object(call, "challenge " + std::to_string(id) + " not answered as a present");
            AddPresent(thing, row && WireHasRecord(*row, "UserPresent") ? &(*row)["UserPresent"] : nullptr);
        } else {
            GiveOrSend(thing, row, call, now);
        }
    }
    if (payload && answered != rows.size()) Object(call, std::to_string(rows.size()) + " rows for " + std::to_string(answered) + " challenges");
}

void SoakLedger::PrePurchase(const SoakCall& call, const json* payload) {
    if (!payload) return;
    const std::string issued = WireText(WireObject(*payload, "BillingPrePurchase"), "Payload");
    if (issued.empty()) Object(call, "no payload");
    // Kept so that Purchase can tell, when its own answer is missing, whether the purchase belongs
    // to a payload the server issued.
    openPayloads_.insert(issued);
}

void SoakLedger::Purchase(const SoakCall& call, const json* payload, DateTime now) {
    // Parsing without exceptions turns malformed text into a discarded value instead of ending the
    // run.
    const json signedData = json::parse(WireText(call.body, "SignedData"), nullptr, false);
    const std::string token = WireText(signedData, "purchaseToken");
    const std::string product = WireText(signedData, "productId");
    const std::string issued = WireText(signedData, "developerPayload");
    // Without an answer the code is -1, which matches neither of the two results checked below.
    const std::int64_t code = payload ? WireNumber(WireObject(*payload, "BillingGooglePurchase"), "ResultCode") : -1;
    const bool credited = creditedPurchases_.contains(token);
    if (code == 1 && !credited) Object(call, "a purchase never credited answered as processed before (" + token + ")");
    if (code == 0 && credited) Object(call, "a purchase credited twice (" + token + ")");
    // With an answer its code decides, and 0 credits. Without one, the purchase is credited if its
    // token is new and its payload is still open.
    const bool credits = payload ? code == 0 : !credited && openPayloads_.contains(issued);
    if (!credits) return;
    const SoakProductRow* row = tables_.Product(product);
    if (!row) {
        Object(call, "no product " + product);
        return;
    }
    // Recording the token and closing the payload keep a repeat of an unanswered purchase from
    // being credited again.
    creditedPurchases_.insert(token);
    openPayloads_.erase(issued);
    paid_ += row->paid;
    free_ += row->free;
    for (const SoakThing& present : row->presents) AddPresent(present, nullptr);
    // One entry is added per credited purchase, which is what ProductSoldOut counts for both
    // limits.
    purchaseDays_[product].push_back(RuleDay(now));
}

}  // namespace app_test
