/*
 * Builds lineups for a quest from the user's possessions and the quest's guests. RulesOf gathers
 * the limits from the quest tree, and GetRecommendParties ranks characters, stones and equipment
 * by them and deals them out in order. GetPartiesIncludedGuest then puts guests into a given
 * lineup, and GetFirstPartyMembersIncludedGuest does so for the team with party_number 1. Lineups
 * are lists of shared entries: recommended and padding entries are new, while the others are the
 * very records of the team list or of a guest.
 */
#include "state/possession/PartyQueries.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterQuestGroup.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveGuestUser.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "ui/extensions/AttributeExtentions.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

using Lineup = std::vector<std::shared_ptr<SaveParty>>;

/// What a quest's lineup must respect; empty for a quest the tree lacks.
struct QuestRules {
    std::vector<std::shared_ptr<SaveGuestUser>> guests;
    int32_t maxMemberCount = 0;
    std::vector<int32_t> banned;
    std::vector<int32_t> essential;
    Attribute advantage = Attribute::None;
};

// The empty rules allow 0 members, so the recommendation comes out empty and no guest is placed.
QuestRules RulesOf(int32_t questId) {
    const auto quest = SaveData::QuestList().find(questId);
    if (quest == SaveData::QuestList().end() || !quest->second) return {};
    // The links upward are weak, so each is locked, and the local pointers keep group and episode
    // alive while their values are read.
    const auto group = quest->second->parent.lock();
    const auto episode = group ? group->parent.lock() : nullptr;
    if (!episode) return {};
    QuestRules rules;
    // A guest without a party entry is left out, since that entry is what goes into the lineup
    // later.
    for (const auto& guest : quest->second->GetGuestUsers())
        if (guest->party) rules.guests.push_back(guest);
    rules.maxMemberCount = episode->GetMaxMemberCount();
    rules.banned = episode->GetBannedCharaIds();
    rules.essential = episode->GetEssentialCharaIds();
    rules.advantage = AttributeExtentions::ToAdvantage(MasterData::GetQuestGroupAttr(*group->master));
    return rules;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

int32_t GuestCharaId(const SaveGuestUser& guest) { return guest.character ? guest.character->chara_id : 0; }

/// The master character id of the entry's character; 0 when it has none.
int32_t CharaIdOf(const std::shared_ptr<SaveParty>& entry) {
    const auto character = entry ? entry->GetCharacter() : nullptr;
    return character ? character->chara_id : 0;
}

/// Descending by the key, ties keeping list order.
template <typename T, typename KeyOf>
SaveData::List<T> SortedDescending(const SaveData::List<T>& records, KeyOf keyOf) {
    using Key = std::invoke_result_t<KeyOf, const T&>;
    // Each key is computed once per record here instead of at every comparison, as building one
    // may look up master rows.
    std::vector<std::pair<Key, std::shared_ptr<T>>> keyed;
    keyed.reserve(records.size());
    for (const auto& record : records)
        if (record) keyed.emplace_back(keyOf(*record), record);
    // Only the keys are compared, never the pointers, so the order does not depend on memory
    // addresses.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    SaveData::List<T> sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, record] : keyed) sorted.push_back(std::move(record));
    return sorted;
}

// The first term is widened before the additions, so the sum is done in 64 bits and cannot
// overflow int32_t.
int64_t StatusTotal(const auto& record) { return int64_t{record.hp} + record.attack + record.defense; }

SaveData::List<SaveCharacter> RecommendedCharacters(const QuestRules& rules) {
    SaveData::List<SaveCharacter> allowed;
    for (const auto& character : SaveData::CharacterList())
        if (character && !Contains(rules.banned, character->chara_id)) allowed.push_back(character);
    std::vector<int32_t> guestCharaIds;
    for (const auto& guest : rules.guests) guestCharaIds.push_back(GuestCharaId(*guest));
    return SortedDescending(allowed, [&](const SaveCharacter& character) {
        const auto& master = character.MasterChara();
        // Tuples compare from left to right and true ranks above false: an essential character
        // comes before any other, however strong, and status counts only among equals in the first
        // three tests. The id comes last and puts the higher one first.
        return std::tuple(Contains(rules.essential, character.chara_id), Contains(guestCharaIds, character.chara_id),
                          master.attribute() == rules.advantage, StatusTotal(character),
                          static_cast<int32_t>(master.rarity()), character.id);
    });
}

SaveData::List<SaveElementStone> RecommendedStones(const QuestRules& rules) {
    return SortedDescending(SaveData::ElementStoneList(), [&](const SaveElementStone& stone) {
        const auto master = stone.MasterElementStone();
        // A stone without a master row counts as no match with rarity 0, so it sinks towards the
        // end but can still be dealt out.
        return std::tuple(master && master->attribute() == rules.advantage,
                          master ? static_cast<int32_t>(master->rarity()) : 0, stone.skill_level, stone.id);
    });
}

SaveData::List<SaveEquipment> RecommendedEquipment() {
    return SortedDescending(SaveData::EquipmentList(), [](const SaveEquipment& piece) {
        return std::tuple(StatusTotal(piece), static_cast<int32_t>(piece.MasterEquipment().rarity()), piece.id);
    });
}

template <typename T>
int32_t IdAt(const SaveData::List<T>& records, size_t index) {
    // Past the end the id is 0, which leaves the slot empty. Records are not tested for null
    // because SortedDescending has dropped such entries.
    return index < records.size() ? records[index]->id : 0;
}

/// The positions guests fill, in turn; none for a member count outside 1 to 4.
std::vector<size_t> GuestSlotOrder(int32_t maxMemberCount) {
    switch (maxMemberCount) {
        case 1: return {0};
        // Positions count from 0: the first guest takes the second place and the next one the
        // leader's.
        case 2: return {1, 0};
        case 3: return {2, 1, 0};
        case 4: return {2, 1, 0, 4};
        default: return {};
    }
}

}  // namespace

std::vector<std::shared_ptr<SaveParty>> PartyQueries::GetRecommendParties(int32_t questId) {
    const QuestRules rules = RulesOf(questId);
    const auto characters = RecommendedCharacters(rules);
    const auto stones = RecommendedStones(rules);
    const auto equipment = RecommendedEquipment();
    Lineup lineup;
    // cmp_less compares the signed limit by value; a plain comparison would turn a negative limit
    // into a huge unsigned one. With too few characters the lineup is simply shorter.
    for (size_t i = 0; std::cmp_less(i, rules.maxMemberCount) && i < characters.size(); ++i) {
        auto entry = std::make_shared<SaveParty>();
        entry->user_character_id = characters[i]->id;
        entry->user_element_stone_id = IdAt(stones, i);
        // Each member takes the next three pieces, so member 0 gets entries 0 to 2 and member 1
        // entries 3 to 5; no piece is dealt twice.
        entry->user_equipment_id_1 = IdAt(equipment, 3 * i);
        entry->user_equipment_id_2 = IdAt(equipment, 3 * i + 1);
        entry->user_equipment_id_3 = IdAt(equipment, 3 * i + 2);
        lineup.push_back(std::move(entry));
    }
    return lineup;
}

std::vector<std::shared_ptr<SaveParty>> PartyQueries::GetPartiesIncludedGuest(
    const std::vector<std::shared_ptr<SaveParty>>& parties, int32_t questId, bool isRecommendParty) {
    const QuestRules rules = RulesOf(questId);
    // A copy of the list, so padding it to four leaves the caller's list alone; the entries
    // themselves stay shared and are not modified here.
    Lineup members = parties;
    while (members.size() < 4) members.push_back(std::make_shared<SaveParty>());

    // A member with a guest's character stands in for the first such guest; the others' places open.
    auto guests = rules.guests;
    std::vector<size_t> open;
    for (size_t position = 0; position < members.size(); ++position) {
        const auto character = members[position] ? members[position]->GetCharacter() : nullptr;
        const auto standIn = character ? std::find_if(guests.begin(), guests.end(),
                                                      [&](const auto& guest) {
                                                          return GuestCharaId(*guest) == character->chara_id;
                                                      })
                                       : guests.end();
        // Removing the matched guest keeps it from being placed a second time and leaves only
        // guests who still need a place.
        if (standIn != guests.end()) guests.erase(standIn);
        else open.push_back(position);
    }

    // members stays as it was, because the pool below must still hold those whom a guest displaces
    // here.
    Lineup result = members;
    for (const size_t position : GuestSlotOrder(rules.maxMemberCount)) {
        if (guests.empty()) break;
        if (std::find(open.begin(), open.end(), position) == open.end()) continue;
        result[position] = guests.front()->party;
        guests.erase(guests.begin());
    }
    if (!isRecommendParty) return result;

    // The recommended members close up in their sorted order around every guest character.
    std::vector<int32_t> guestCharaIds;
    // Taken from the rules, not from guests, which has lost everyone matched or placed by now.
    for (const auto& guest : rules.guests) guestCharaIds.push_back(GuestCharaId(*guest));
    Lineup pool;
    for (const auto& member : members) {
        const auto character = member ? member->GetCharacter() : nullptr;
        if (!character || !Contains(guestCharaIds, character->chara_id)) pool.push_back(member);
    }
    size_t next = 0;
    // With members A B C D, a limit of 4 and guest G placed third, the pool deals A, B, skips G
    // and puts C fourth; D drops out. The displaced third member thus outranks the fourth.
    for (size_t position = 0; std::cmp_less(position, rules.maxMemberCount) && position < result.size(); ++position)
        if (!Contains(guestCharaIds, CharaIdOf(result[position])) && next < pool.size()) result[position] = pool[next++];
    return result;
}

std::vector<std::shared_ptr<SaveParty>> PartyQueries::GetFirstPartyMembersIncludedGuest(int32_t questId) {
    std::vector<std::shared_ptr<SaveParty>> firstTeam;
    for (const auto& entry : SaveData::PartyList())
        if (entry && entry->party_number == 1) firstTeam.push_back(entry);
    std::vector<std::shared_ptr<SaveParty>> members;
    // Padding entries and rows without a character are dropped here, so the result can be shorter
    // than four and its positions need not match the team's rows.
    for (auto& entry : GetPartiesIncludedGuest(firstTeam, questId, false))
        if (entry && entry->GetCharacter()) members.push_back(std::move(entry));
    return members;
}
