/*
 * Keeps an independent account of a player's possessions and checks the server's answers against
 * it. The constructor fills the records from the starter fixture; rewards then go through
 * GiveOrSend, which decides between the present box and Give, and Give changes the account before
 * comparing it with the answered row. TakeProfile and TakeIds adopt what the server chooses,
 * namely recovery times and record ids. Mismatches do not stop anything: they collect through
 * Object until TakeObjections hands them over. Holdings turns the account into the form in which
 * it can be compared with other views.
 */
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include <algorithm>
#include <chrono>

namespace app_test {
namespace {

using nlohmann::json;

// The caps are inclusive: PassesCap reports a stack only once it would go above this number.
// AddStack does not enforce them.
constexpr std::int64_t StackCap = 99999;
constexpr std::int64_t GemCap = 99999999;

// The order of the six extensions matters, since Holdings prints them in array order and the lines
// are compared as text.
SoakLedger::Character LedgerCharacterOf(const json& row) {
    return {WireNumber(row, "id"),
            WireNumber(row, "chara_id"),
            WireNumber(row, "level"),
            WireNumber(row, "experience"),
            WireNumber(row, "awakening_cnt"),
            {WireNumber(row, "extend_hp"), WireNumber(row, "extend_attack"), WireNumber(row, "extend_defense"),
             WireNumber(row, "extend_avoidance_prob"), WireNumber(row, "extend_active_skill_1_cnt"),
             WireNumber(row, "extend_active_skill_2_cnt")}};
}

// The passives keep their slot positions, so the same passives in other slots make a different
// line.
SoakLedger::Stone LedgerStoneOf(const json& row) {
    return {WireNumber(row, "id"),
            WireNumber(row, "element_stone_id"),
            WireNumber(row, "awakening_cnt"),
            WireNumber(row, "skill_active_level"),
            {WireNumber(row, "skill_passive_id_1"), WireNumber(row, "skill_passive_id_2"), WireNumber(row, "skill_passive_id_3")}};
}

// Shared by the fixture's presents and the answered ones, so TakeIds can match the two by
// equality.
SoakThing LedgerPresentThing(const json& row) {
    return {WireNumber(row, "present_type"), WireNumber(row, "present_id"), WireNumber(row, "present_num")};
}

SoakLedger::Piece LedgerPieceOf(const json& row) {
    return {WireNumber(row, "id"),          WireNumber(row, "equipment_id"),        WireNumber(row, "level"),
            WireNumber(row, "experience"),  WireNumber(row, "skill_passive_level"), WireNumber(row, "combine_cnt"),
            WireNumber(row, "locked") != 0};
}

}  // namespace

// Only a reference to the tables is kept, so they must outlive the ledger. The recovery time is
// not read here and stays at ZeroDateTime(), which TakeProfile uses as the sign that no profile
// has been taken yet.
SoakLedger::SoakLedger(const SoakTables& tables) : tables_(tables) {
    const json& starter = tables.Starter();
    const json master = starter.value("UserMaster", json::object());
    storedActionPoints_ = WireNumber(master, "action_point");
    // A missing or zero rank becomes 1, so that the lookup of the maximum action points starts
    // from a real rank.
    rank_ = std::max<std::int64_t>(1, WireNumber(master, "rank"));
    experience_ = WireNumber(master, "experience");
    inventory_ = WireNumber(master, "inventory");
    const json gems = starter.value("UserVirtualMoneySummary", json::object());
    // Both platforms' paid balances are merged into one; the ledger does not track them apart.
    paid_ = WireNumber(gems, "google_amount") + WireNumber(gems, "apple_amount");
    free_ = WireNumber(gems, "free_amount");
    const json data = starter.value("UserData", json::object());
    for (const json& row : WireList(data, "UserItemList")) {
        // Gems are balances, never stacks: a gem row of the fixture gives nothing.
        const std::int64_t item = WireNumber(row, "item_id");
        if (item != PaidGemItem && item != FreeGemItem) AddStack(items_, item, WireNumber(row, "number"));
    }
    for (const json& row : WireList(data, "UserMaterialList")) AddStack(materials_, WireNumber(row, "material_id"), WireNumber(row, "number"));
    for (const json& row : WireList(data, "UserCharacterList")) characters_.push_back(LedgerCharacterOf(row));
    for (const json& row : WireList(data, "UserElementStoneList")) stones_.push_back(LedgerStoneOf(row));
    for (const json& row : WireList(data, "UserEquipmentList")) pieces_.push_back(LedgerPieceOf(row));
    // Slots keep the fixture's row order, which becomes the order of the members within a team's
    // line in Holdings.
    for (const json& row : WireList(data, "UserPartyList"))
        slots_.push_back({WireNumber(row, "id"),
                          WireNumber(row, "party_number"),
                          WireNumber(row, "user_character_id"),
                          WireNumber(row, "user_element_stone_id"),
                          {WireNumber(row, "user_equipment_id_1"), WireNumber(row, "user_equipment_id_2"),
                           WireNumber(row, "user_equipment_id_3")}});
    for (const json& row : WireList(data, "UserPresentList")) AddPresent(LedgerPresentThing(row), &row);
}

// Moves the list out and leaves an empty one, so each objection is returned once.
std::vector<std::string> SoakLedger::TakeObjections() { return std::exchange(objections_, {}); }

void SoakLedger::Object(const SoakCall& call, const std::string& what) { objections_.push_back(call.path + ": " + what); }

// Looks up without inserting, so asking for an unknown item gives 0 and leaves the map as it was.
std::int64_t SoakLedger::ItemCount(std::int64_t item) const {
    const auto found = items_.find(item);
    return found == items_.end() ? 0 : found->second;
}

// Computes from the stored count each time and writes nothing back, so it can be asked for
// different times in any order.
std::int64_t SoakLedger::CurrentActionPoints(DateTime now) const {
    return RecoveredActionPoints(storedActionPoints_, std::chrono::duration<double>(now - recoveryTime_).count(),
                                 tables_.MaxActionPoints(rank_));
}

std::int64_t SoakLedger::ActionPoints(DateTime now) const { return CurrentActionPoints(now); }

// Builds a fresh snapshot: the records are first written as lines while their ids are noted, then
// the teams are named through those ids, and last the result is normalised.
SoakHoldings SoakLedger::Holdings(DateTime now) const {
    SoakHoldings held;
    held.paidGems = paid_;
    held.freeGems = free_;
    held.actionPoints = CurrentActionPoints(now);
    held.rank = rank_;
    held.experience = experience_;
    held.inventory = inventory_;
    held.items = items_;
    held.materials = materials_;
    held.eventPoints = eventPoints_;
    // Map the server's record ids to master ids, because slots refer to records by server id while
    // the compared lines must not depend on it.
    std::map<std::int64_t, std::int64_t> charaOf, stoneOf, pieceOf;
    for (const Character& chara : characters_) {
        charaOf[chara.id] = chara.charaId;
        held.characters.push_back(SoakHoldings::CharacterLine(chara.charaId, chara.level, chara.experience, chara.awakening,
                                                              {chara.extensions.begin(), chara.extensions.end()}));
    }
    for (const Stone& stone : stones_) {
        stoneOf[stone.id] = stone.stoneId;
        held.stones.push_back(SoakHoldings::StoneLine(stone.stoneId, stone.awakening, stone.skillLevel,
                                                      {stone.passives.begin(), stone.passives.end()}));
    }
    for (const Piece& piece : pieces_) {
        pieceOf[piece.id] = piece.equipmentId;
        held.equipment.push_back(SoakHoldings::PieceLine(piece.equipmentId, piece.level, piece.experience, piece.skillLevel,
                                                         piece.combined, piece.locked));
    }
    std::map<std::int64_t, std::string> teams;
    // Id 0 means an empty place, and it has to be tested apart from the lookup: records still
    // waiting for their id sit in these maps under key 0 and would otherwise be taken for the
    // member. An id with no record also reads "-".
    const auto master = [](const std::map<std::int64_t, std::int64_t>& of, const char* prefix, std::int64_t id) {
        const auto found = of.find(id);
        return id == 0 || found == of.end() ? std::string("-") : prefix + std::to_string(found->second);
    };
    // Each slot adds "character/stone/piece,piece,piece" to its team's line, for example
    // "c12/el4/eq9,-,-", with a space between slots.
    for (const Slot& slot : slots_) {
        std::string& line = teams[slot.team];
        line += (line.empty() ? "" : " ") + master(charaOf, "c", slot.character) + "/" + master(stoneOf, "el", slot.stone) + "/" +
                master(pieceOf, "eq", slot.pieces[0]) + "," + master(pieceOf, "eq", slot.pieces[1]) + "," +
                master(pieceOf, "eq", slot.pieces[2]);
    }
    // The map is ordered by team number, so the lines come out in that order whatever the order of
    // the slots.
    for (const auto& [number, line] : teams) held.teams.push_back(std::to_string(number) + ": " + line);
    // A present counts as limited as soon as it has an expiry text; the time itself is not
    // compared.
    for (const Present& present : presents_)
        held.presents.push_back(
            SoakHoldings::PresentLine(present.thing.type, present.thing.id, present.thing.number, !present.expiry.empty()));
    held.Normalise();
    return held;
}

// Creates the stack when it is missing and adds without looking at a cap, so the decision must be
// made beforehand, as GiveOrSend does with PassesCap.
void SoakLedger::AddStack(std::map<std::int64_t, std::int64_t>& stacks, std::int64_t id, std::int64_t number) {
    stacks[id] += number;
}

// Without a record the present gets id 0 and no expiry; TakeIds fills both in once an answer lists
// it.
void SoakLedger::AddPresent(const SoakThing& thing, const json* record) {
    Present present{record ? WireNumber(*record, "id") : 0, thing, record ? WireText(*record, "expire_time") : "", false};
    presents_.push_back(std::move(present));
}

// Every type other than 4 is looked up among the stones, so the result means something for types 4
// and 5 alone and callers must test the type too.
bool SoakLedger::HeldAlready(const SoakThing& thing) const {
    if (thing.type == 4)
        return std::any_of(characters_.begin(), characters_.end(), [&](const Character& chara) { return chara.charaId == thing.id; });
    return std::any_of(stones_.begin(), stones_.end(), [&](const Stone& stone) { return stone.stoneId == thing.id; });
}

// Empty when the master tables have no row for the thing or its rarity has no common item.
std::optional<std::int64_t> SoakLedger::ReplacementItem(const SoakThing& thing) const {
    // The character's or stone's own awakening item, else the common one of its rarity: characters SR
    // to LE items 8 to 10 (none for R), stones R to LE items 11 to 14.
    if (thing.type == 4) {
        const SoakCharacterRow* row = tables_.Character(thing.id);
        if (!row) return std::nullopt;
        if (row->ownAwakeningItem != 0) return row->ownAwakeningItem;
        // Rarity 2 gives 6 + 2 = item 8 and rarity 4 gives item 10; rarity 1 falls through to
        // none.
        if (row->rarity >= 2 && row->rarity <= 4) return 6 + row->rarity;
        return std::nullopt;
    }
    const SoakStoneRow* row = tables_.Stone(thing.id);
    if (!row) return std::nullopt;
    if (row->ownAwakeningItem != 0) return row->ownAwakeningItem;
    // Rarity 1 gives 10 + 1 = item 11 and rarity 4 gives item 14.
    if (row->rarity >= 1 && row->rarity <= 4) return 10 + row->rarity;
    return std::nullopt;
}

// Asks whether giving the thing now would go over a limit, and changes nothing. It has to be asked
// before Give, which adds without checking.
bool SoakLedger::PassesCap(const SoakThing& thing) const {
    switch (thing.type) {
        case 1:
            // Paid and free gems share one cap: with 99999990 held together, 9 more still fit and
            // 10 do not.
            if (thing.id == PaidGemItem || thing.id == FreeGemItem) return paid_ + free_ + thing.number > GemCap;
            if (thing.id == GlintItem) return false;
            return ItemCount(thing.id) + thing.number > StackCap;
        case 2: {
            const auto found = materials_.find(thing.id);
            return (found == materials_.end() ? 0 : found->second) + thing.number > StackCap;
        }
        case 3:
            // The inventory is the number of pieces that fit: with room for 100 and 98 held, 2
            // more fit and 3 do not.
            return inventory_ < static_cast<std::int64_t>(pieces_.size()) + thing.number;
        case 4:
        case 5: {
            // A character or stone not yet held has no cap. A held one turns into its replacement
            // item, so that item's stack is what counts; without such an item this says false and
            // GiveOrSend handles the case itself.
            if (!HeldAlready(thing)) return false;
            const auto item = ReplacementItem(thing);
            return item && ItemCount(*item) + thing.number > StackCap;
        }
        default:
            return false;
    }
}

// Applies the reward by the ledger's own rules and then checks the answered row against the
// result. A null row means there is no answer to check: the holdings change just the same and no
// objection is made. The return value says how the reward arrived.
SoakLedger::Grant SoakLedger::Give(const SoakThing& thing, const json* row, const SoakCall& call, const std::string& paidStore) {
    // False for a null row as well, so the checks below test the row first to tell "no answer"
    // from "record missing".
    const auto says = [&](const char* record) { return row && WireHasRecord(*row, record); };
    switch (thing.type) {
        case 1:
            if (thing.id == PaidGemItem || thing.id == FreeGemItem) {
                (thing.id == PaidGemItem ? paid_ : free_) += thing.number;
                // From here PaidGemsComparable says no until the flag is cleared.
                if (thing.id == PaidGemItem) paidGemsStale_ = true;
                if (row && !says("UserVirtualMoneySummary")) Object(call, "gems answered without their balances");
                if (row && says("UserItem")) Object(call, "gems answered as an item stack");
                (void)paidStore;
                return {Granted::Possession, 0};
            }
            // Added before the check because the answer carries the new total, not the gain: with
            // 40 held and 10 given it must say 50.
            AddStack(items_, thing.id, thing.number);
            if (row && (!says("UserItem") || WireNumber((*row)["UserItem"], "number") != ItemCount(thing.id)))
                Object(call, "item " + std::to_string(thing.id) + " answered as " + (row->contains("UserItem") ? (*row)["UserItem"].dump() : "nothing") +
                                 ", the ledger holds " + std::to_string(ItemCount(thing.id)));
            return {Granted::Possession, 0};
        case 2:
            AddStack(materials_, thing.id, thing.number);
            if (row && (!says("UserMaterial") || WireNumber((*row)["UserMaterial"], "number") != materials_[thing.id]))
                Object(call, "material " + std::to_string(thing.id) + " answered wrongly: " + row->dump());
            return {Granted::Possession, 0};
        case 3: {
            // One piece is answered as a single record, any other number as a list; both are
            // gathered here so that the ids can be handed out in one way.
            std::vector<json> records;
            if (row && thing.number == 1 && says("UserEquipment")) records.push_back((*row)["UserEquipment"]);
            if (row && thing.number != 1)
                for (const json& piece : WireList(*row, "UserEquipmentList")) records.push_back(piece);
            if (row && static_cast<std::int64_t>(records.size()) != thing.number)
                Object(call, "equipment " + std::to_string(thing.id) + " x" + std::to_string(thing.number) + " answered with " +
                                 std::to_string(records.size()) + " pieces");
            // Runs over the number the reward names, not over the records answered, so the
            // ledger's count follows the rule even when the answer falls short. Pieces without a
            // record keep id 0, and the other fields start at the defaults of Piece.
            for (std::int64_t k = 0; k < thing.number; ++k) {
                Piece piece;
                piece.equipmentId = thing.id;
                if (static_cast<std::size_t>(k) < records.size()) piece.id = WireNumber(records[static_cast<std::size_t>(k)], "id");
                pieces_.push_back(piece);
            }
            return {Granted::Possession, 0};
        }
        case 4:
        case 5: {
            const bool character = thing.type == 4;
            // Has to be decided before a record is added, since afterwards the new character or
            // stone would itself count as held.
            if (HeldAlready(thing)) {
                const auto item = ReplacementItem(thing);
                // Nothing changes here; GiveOrSend sends such a duplicate to the box and does not
                // reach this line.
                if (!item) return {Granted::Nothing, 0};
                AddStack(items_, *item, thing.number);
                if (row && (!says("UserItem") || WireNumber((*row)["UserItem"], "item_id") != *item ||
                            WireNumber((*row)["UserItem"], "number") != ItemCount(*item)))
                    Object(call, "held " + std::string(character ? "character " : "stone ") + std::to_string(thing.id) +
                                     " answered as " + row->dump() + ", the ledger gives item " + std::to_string(*item) + " to " +
                                     std::to_string(ItemCount(*item)));
                if (row && (says("UserCharacter") || says("UserElementStone")))
                    Object(call, "a held " + std::string(character ? "character" : "stone") + " answered as a new record");
                return {Granted::ReplacementItem, *item};
            }
            const char* record = character ? "UserCharacter" : "UserElementStone";
            if (row && !says(record)) Object(call, "new " + std::string(record) + " " + std::to_string(thing.id) + " not answered: " + row->dump());
            if (row && WireText(*row, "is_new") != "True") Object(call, "a new record not marked new: " + row->dump());
            // Id 0 marks a record still waiting for the server's id, which TakeIds supplies later.
            const std::int64_t id = row && says(record) ? WireNumber((*row)[record], "id") : 0;
            if (character) {
                Character chara;
                chara.id = id;
                chara.charaId = thing.id;
                characters_.push_back(chara);
            } else {
                const SoakStoneRow* master = tables_.Stone(thing.id);
                Stone stone;
                stone.id = id;
                stone.stoneId = thing.id;
                // A new stone starts with the first passive of its master row in the first slot
                // and the other two empty; with no row or no passives all three are 0.
                stone.passives = {master && !master->passives.empty() ? master->passives[0] : 0, 0, 0};
                stones_.push_back(stone);
            }
            return {Granted::Possession, 0};
        }
        default:
            return {Granted::Nothing, 0};
    }
}

SoakLedger::Grant SoakLedger::GiveOrSend(const SoakThing& thing, const json* row, const SoakCall& call, DateTime now,
                                         const std::string& paidStore) {
    (void)now;
    // Boxed when a cap would be passed, or when a character or stone is already held and has no
    // replacement item. The type test is needed because HeldAlready looks up other types among the
    // stones.
    const bool boxed = PassesCap(thing) || (HeldAlready(thing) && (thing.type == 4 || thing.type == 5) && !ReplacementItem(thing));
    if (boxed) {
        // A missing present record brings an objection, but the present is still added, with id 0,
        // so the ledger keeps to its own decision.
        const json* record = row && WireHasRecord(*row, "UserPresent") ? &(*row)["UserPresent"] : nullptr;
        if (row && !record) Object(call, "a reward past a cap not answered as a present: " + row->dump());
        AddPresent(thing, record);
        return {Granted::Box, 0};
    }
    // The objection does not stop the reward: Give still adds it to the possessions, as the rules
    // say.
    if (row && WireHasRecord(*row, "UserPresent")) Object(call, "a reward within its caps sent to the box: " + row->dump());
    return Give(thing, row, call, paidStore);
}

// Checks the answered action points against the ledger's count, then takes over the stored count
// and recovery time. A record without action points is ignored.
void SoakLedger::TakeProfile(const json& master, const SoakCall& call, DateTime answered) {
    if (!master.is_object() || !master.contains("action_point")) return;
    const auto recovery = TryParseDateTime(WireText(master, "action_point_recovery_time"));
    const std::int64_t stored = WireNumber(master, "action_point");
    const std::int64_t rank = WireNumber(master, "rank");
    // Rank 0 is treated as not told. The ledger's own rank stays in use even when the answer
    // differs.
    if (rank != 0 && rank != rank_) Object(call, "rank " + std::to_string(rank) + ", the ledger's " + std::to_string(rank_));
    if (!recovery) {
        Object(call, "a profile without a recovery time");
        return;
    }
    // The first profile has nothing to be compared with and is taken as it comes.
    if (recoveryTime_ != ZeroDateTime()) {
        // The recovered totals are compared, not the stored counts, as the same total can be
        // stored in different ways: 10 points stored 700 seconds ago and 12 stored 100 seconds ago
        // both come to 12 under a higher maximum.
        const std::int64_t answeredPoints = RecoveredActionPoints(
            stored, std::chrono::duration<double>(answered - *recovery).count(), tables_.MaxActionPoints(rank_));
        const std::int64_t counted = CurrentActionPoints(answered);
        if (answeredPoints != counted)
            Object(call, "the answer's action points come to " + std::to_string(answeredPoints) + " at its time, the ledger counts " +
                             std::to_string(counted) + " (stored " + std::to_string(stored) + " since " +
                             WireText(master, "action_point_recovery_time") + ")");
    }
    // Taken together, since a count means nothing without its time, and after the check, which
    // needs the old pair. They are taken even after an objection, so later answers are measured
    // from the server's values.
    storedActionPoints_ = stored;
    recoveryTime_ = *recovery;
}

// Gives server ids to records the ledger added without one. It adds no records and copies no
// levels or counts; a row that fits no waiting record is passed over.
void SoakLedger::TakeIds(const json& data) {
    // Written once for the three record kinds; masterOf reads the master id to be matched with the
    // row's masterKey.
    const auto adopt = [](auto& records, const json& rows, const char* masterKey, auto masterOf) {
        for (const json& row : rows) {
            const std::int64_t id = WireNumber(row, "id");
            // Known ids are skipped first, or a repeated row would give its id to a twin. With two
            // pieces of equipment 7, one with id 31 and one waiting, row 31 is skipped and row 32
            // fills the second.
            const bool known = std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.id == id; });
            if (known) continue;
            for (auto& record : records)
                if (record.id == 0 && masterOf(record) == WireNumber(row, masterKey)) {
                    record.id = id;
                    // One row fills one record, so further waiting twins are left for further
                    // rows.
                    break;
                }
        }
    };
    adopt(characters_, WireList(data, "UserCharacterList"), "chara_id", [](const Character& c) { return c.charaId; });
    adopt(stones_, WireList(data, "UserElementStoneList"), "element_stone_id", [](const Stone& s) { return s.stoneId; });
    adopt(pieces_, WireList(data, "UserEquipmentList"), "equipment_id", [](const Piece& p) { return p.equipmentId; });
    for (const json& row : WireList(data, "UserPresentList")) {
        const std::int64_t id = WireNumber(row, "id");
        if (std::any_of(presents_.begin(), presents_.end(), [&](const Present& present) { return present.id == id; })) continue;
        const SoakThing thing = LedgerPresentThing(row);
        // Presents are matched by the whole thing, not by a master id alone. The expiry is taken
        // along with the id because a present added without a record has none, and Holdings would
        // show it as unlimited.
        for (Present& present : presents_)
            if (present.id == 0 && present.thing == thing) {
                present.id = id;
                present.expiry = WireText(row, "expire_time");
                break;
            }
    }
}

// Touches no holdings in either case; an unexpected refusal only leaves a message with its code.
void SoakLedger::Refused(const SoakCall& call, std::int64_t code, bool expected) {
    if (!expected) Object(call, "refused with " + std::to_string(code) + " though the ledger allows it");
}

}  // namespace app_test
