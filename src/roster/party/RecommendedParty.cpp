/*
 * Picks a team greedily from the owned characters, element stones and equipment. Build first
 * empties the equipment in the team's stored rows, then pairs records with their master rows
 * through Candidates and orders them with SortBy. Characters are taken from the front of their
 * list, and each gets the front stone of a list sorted anew for it; FillSlot then hands out
 * equipment from one shared pool. Stones and pieces are erased once taken, which keeps one from
 * going to two members. The chosen team is returned, not written to the team list.
 */
#include "roster/party/RecommendedParty.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Log.h"
#include "roster/party/Party.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps a record together with its master row, so that sort keys can read both without another
// lookup.
template <typename Record, typename Master>
struct Candidate {
    std::shared_ptr<Record> record;
    std::shared_ptr<const Master> master;
};
using CharacterCandidate = Candidate<SaveCharacter, MasterChara>;
using StoneCandidate = Candidate<SaveElementStone, MasterElementStone>;
using PieceCandidate = Candidate<SaveEquipment, MasterEquipment>;

/// The owned records whose master rows are there, in list order; the others are logged and left out.
template <typename Record, typename Master, typename Key>
std::vector<Candidate<Record, Master>> Candidates(const SaveData::List<Record>& owned,
                                                  const MasterData::Map<int32_t, Master>& masters, Key masterId,
                                                  const char* kind) {
    std::vector<Candidate<Record, Master>> candidates;
    for (const std::shared_ptr<Record>& record : owned) {
        const auto master = masters.find(masterId(*record));
        // A row that is present but null counts as missing, because the sort keys dereference the
        // master.
        if (master == masters.end() || !master->second) {
            engine::Log(engine::LogLevel::Warning, std::string("recommended team: no master row for ") + kind + " " +
                                                       std::to_string(record->id) + "; left out");
            continue;
        }
        candidates.push_back({record, master->second});
    }
    return candidates;
}

template <typename Record>
int64_t StatSum(const Record& record) {
    // Widening the first operand makes the whole sum 64-bit: three values of 2,000,000,000 give
    // 6,000,000,000, which an int32_t could not hold.
    return int64_t{record.hp} + record.attack + record.defense;
}

/// Ascending order of the key tuples; negated values sort descending, false before true.
template <typename Item, typename Key>
void SortBy(std::vector<Item>& items, Key key) {
    // The key is computed anew for both sides of each comparison, so it must be cheap and give the
    // same result for the same item. Items with equal keys keep their earlier order.
    std::stable_sort(items.begin(), items.end(), [&key](const Item& a, const Item& b) { return key(a) < key(b); });
}

// Turns an enumeration into a number, so that a key can negate it for descending order.
int32_t Value(auto enumeration) { return static_cast<int32_t>(enumeration); }

/// A member's three equipment slots and the pieces in them.
struct Outfit {
    std::array<std::optional<PieceCandidate>, 3> pieces;
};

const PieceCandidate* Worn(const Outfit& outfit, std::size_t slot) {
    return outfit.pieces[slot] ? &*outfit.pieces[slot] : nullptr;
}

/// Slot n's piece for the member: the first of the pool that shares no category with the slots before.
void FillSlot(std::vector<PieceCandidate>& pool, Outfit& outfit, std::size_t slot) {
    // An empty slot before means the pool held nothing that fits it: the later slots stay empty too.
    for (std::size_t before = 0; before < slot; ++before)
        if (!outfit.pieces[before]) return;
    // Slot 0 has nothing to compare with and takes the pool's front; slot 1 avoids one category,
    // slot 2 avoids two.
    const PieceCandidate* first = slot > 0 ? Worn(outfit, 0) : nullptr;
    const PieceCandidate* second = slot > 1 ? Worn(outfit, 1) : nullptr;
    const auto found = std::find_if(pool.begin(), pool.end(), [&](const PieceCandidate& piece) {
        const auto category = piece.master->category_id();
        return (!first || first->master->category_id() != category) && (!second || second->master->category_id() != category);
    });
    if (found == pool.end()) return;
    // The piece is copied before the erase, which invalidates the iterator. Worn's pointers lead
    // into the outfit, not the pool, so the erase does not touch them.
    outfit.pieces[slot] = *found;
    pool.erase(found);
}

}  // namespace

Attribute RecommendedParty::TeamElement(PartyAttribute partyAttribute) {
    switch (partyAttribute) {
    case PartyAttribute::Fire: return Attribute::Fire;
    case PartyAttribute::Water: return Attribute::Water;
    case PartyAttribute::Earth: return Attribute::Earth;
    case PartyAttribute::Wind: return Attribute::Wind;
    default: return Attribute::None;
    }
}

std::array<SaveParty, 4> RecommendedParty::Build(PartyAttribute partyAttribute) {
    const Attribute element = TeamElement(partyAttribute);
    // These rows are changed before anything is chosen, so their equipment is gone even when no
    // owned character is found afterwards.
    for (const PartyRole role : {PartyRole::Leader, PartyRole::Second, PartyRole::Third, PartyRole::Sub}) {
        const int32_t index = Party::GetPartyListIndex(partyAttribute, role);
        SaveParty row = party_rows::ReadRow(index);
        row.user_equipment_id_1 = row.user_equipment_id_2 = row.user_equipment_id_3 = 0;
        party_rows::WriteMembers(index, row);
    }

    auto characters = Candidates(SaveData::CharacterList(), MasterData::charaList(),
                                 [](const SaveCharacter& record) { return record.chara_id; }, "character");
    SortBy(characters, [element](const CharacterCandidate& c) {
        // The element flag outranks strength: for Fire, a Fire character with a sum of 900 has the
        // key (false, -900, ...) and comes before a Water one with 5000 at (true, -5000, ...).
        // Rarity, then the higher id, settle equal sums.
        return std::make_tuple(c.master->attribute() != element, -StatSum(*c.record), -Value(c.master->rarity()), -c.record->id);
    });
    auto pool = Candidates(SaveData::EquipmentList(), MasterData::equipmentList(),
                           [](const SaveEquipment& record) { return record.equipment_id; }, "equipment");
    SortBy(pool, [](const PieceCandidate& p) {
        // Enhance-only pieces go behind the others. Rarity counts before stats, so rarity 5 with a
        // sum of 100 precedes rarity 4 with 900; the category's value also comes before the sum.
        return std::make_tuple(p.master->is_enhance_only() != 0, -Value(p.master->rarity()), Value(p.master->category_id()),
                               -StatSum(*p.record), -p.record->id);
    });
    auto stones = Candidates(SaveData::ElementStoneList(), MasterData::elementStoneList(),
                             [](const SaveElementStone& record) { return record.element_stone_id; }, "element stone");

    std::array<SaveParty, 4> team{};
    // With fewer than four usable characters the later entries of team stay as value-initialised;
    // two characters fill Leader and Second only.
    const std::size_t members = std::min<std::size_t>(characters.size(), team.size());
    for (std::size_t i = 0; i < members; ++i) {
        team[i].user_character_id = characters[i].record->id;
        const Attribute own = characters[i].record->attribute;
        // Sorted again for each member, because the preferred element is that member's own. A
        // matching stone of rarity 3 still goes before a foreign one of rarity 5.
        SortBy(stones, [own](const StoneCandidate& s) {
            return std::make_tuple(s.master->attribute() != own, -Value(s.master->rarity()), -s.record->GetAwakeningCount(),
                                   -s.record->skill_level, -s.record->id);
        });
        if (stones.empty()) continue;
        team[i].user_element_stone_id = stones.front().record->id;
        stones.erase(stones.begin());
    }

    // The three main members slot by slot, then the sub with what they left.
    std::array<Outfit, 4> outfits{};
    const std::size_t mains = std::min<std::size_t>(members, 3);
    // Each main member gets a first piece before one gets a second, which spreads the best pieces.
    // With two mains and pool categories 1, 1, 2, 2, both take a 1 in the first round and a 2 in
    // the next.
    for (std::size_t slot = 0; slot < 3; ++slot)
        for (std::size_t i = 0; i < mains; ++i) FillSlot(pool, outfits[i], slot);
    if (members == 4)
        for (std::size_t slot = 0; slot < 3; ++slot) FillSlot(pool, outfits[3], slot);
    for (std::size_t i = 0; i < members; ++i) {
        // An empty slot is written as 0, the same value Build puts in the stored rows when it
        // empties them.
        const auto id = [&](std::size_t slot) { return outfits[i].pieces[slot] ? outfits[i].pieces[slot]->record->id : 0; };
        team[i].user_equipment_id_1 = id(0);
        team[i].user_equipment_id_2 = id(1);
        team[i].user_equipment_id_3 = id(2);
    }
    return team;
}
