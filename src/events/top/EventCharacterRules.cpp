/*
 * Decides which event characters must leave and takes them out of the teams. A character leaves
 * when its own expiry lies before now, or when a team slot names it and it is in the event-ended
 * list. GetDeleteCharacter collects these, and the IsDeleteCharacter over all owned characters
 * answers whether there are any without building the list, so the two must keep the same
 * conditions. RemoveFromTeams is the part that writes, through party_rows.
 */
#include "events/top/EventCharacterRules.h"

#include "engine/Log.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <algorithm>
#include <string>

namespace event_characters {
namespace {

std::shared_ptr<SaveCharacter> FindById(const Characters& list, int32_t id) {
    for (const auto& character : list)
        if (character && character->id == id) return character;
    return nullptr;
}

// Compares by address, which is enough because FindById hands out the list's own objects.
bool Holds(const std::vector<std::shared_ptr<SaveCharacter>>& list, const SaveCharacter& character) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == &character; });
}

/// The first owned character of the master id that is not leaving; 0 when none.
int32_t FallbackMember(const std::vector<int32_t>& removedIds, const Characters& owned) {
    for (const auto& character : owned) {
        // chara_id names the master character, id the owned one. removedIds holds owned ids, so a
        // leaving copy is passed over and the next one tried.
        if (!character || character->chara_id != AshCharaId) continue;
        if (std::find(removedIds.begin(), removedIds.end(), character->id) != removedIds.end()) continue;
        return character->id;
    }
    return 0;
}

}  // namespace

std::optional<DateTime> ExpireTimeOf(const SaveCharacter& character) { return character.ExpireDateTime(); }

// A character without an expiry never expires. The comparison is strict: with an expiry of
// 12:00:00 it is still kept at 12:00:00 and leaves just after.
bool IsExpired(const SaveCharacter& character, const DateTime& now) {
    const std::optional<DateTime>& expiry = character.ExpireDateTime();
    return expiry && *expiry < now;
}

// The result follows slot order and names each character once: slots 7, 0, 9, 7 with 7 and 8 ended
// give just 7.
std::vector<std::shared_ptr<SaveCharacter>> EndedInSlots(const Slots& slots, const Characters& eventEnded) {
    std::vector<std::shared_ptr<SaveCharacter>> found;
    if (eventEnded.empty()) return found;
    for (const auto& slot : slots) {
        if (!slot || slot->user_character_id == 0) continue;
        std::shared_ptr<SaveCharacter> ended = FindById(eventEnded, slot->user_character_id);
        if (ended && !Holds(found, *ended)) found.push_back(std::move(ended));
    }
    return found;
}

std::vector<std::shared_ptr<SaveCharacter>> GetDeleteCharacter(const Characters& owned, const Slots& slots,
                                                               const Characters& eventEnded, const DateTime& now) {
    std::vector<std::shared_ptr<SaveCharacter>> list;
    for (const auto& character : owned)
        if (character && IsExpired(*character, now)) list.push_back(character);
    // Event-ended characters in the slots are listed only when no owned character has expired.
    if (list.empty()) list = EndedInSlots(slots, eventEnded);
    return list;
}

bool IsDeleteCharacter(const Characters& owned, const Slots& slots, const Characters& eventEnded, const DateTime& now) {
    for (const auto& character : owned)
        if (character && IsExpired(*character, now)) return true;
    return IsDeleteCharacterPaty(slots, eventEnded);
}

bool IsDeleteCharacter(const SaveCharacter& character, const Slots& slots, const Characters& eventEnded,
                       const DateTime& now) {
    return IsExpired(character, now) || IsDeleteCharacterPaty(slots, eventEnded);
}

bool IsDeleteCharacterPaty(const Slots& slots, const Characters& eventEnded) {
    if (eventEnded.empty()) return false;
    for (const auto& slot : slots)
        if (slot && slot->user_character_id != 0 && FindById(eventEnded, slot->user_character_id)) return true;
    return false;
}

// With 7 leaving, a team of 7 and 5 first becomes 0 and 5, then closes up with 5 in front and is
// done; a team of 7 alone ends empty and gets the fallback member. A second run with the same ids
// finds nobody and changes nothing.
void RemoveFromTeams(const std::vector<int32_t>& removedIds, const Characters& owned) {
    for (int32_t team = 1; team <= party_rows::TeamCount; ++team) {
        const int32_t first = party_rows::PartyAttributeToIndex(team);
        bool removed = false;
        for (int32_t place = 0; place < party_rows::RolesPerTeam; ++place) {
            SaveParty row = party_rows::ReadRow(first + place);
            if (row.user_character_id == 0) continue;
            if (std::find(removedIds.begin(), removedIds.end(), row.user_character_id) == removedIds.end()) continue;
            row.user_character_id = 0;
            party_rows::WriteMembers(first + place, row);
            removed = true;
        }
        // A team that loses nobody keeps its rows as they are, an empty one too.
        if (!removed) continue;
        // Closing up must come before the test below: until then an empty first place may still
        // have members behind it.
        party_rows::CompactParty(team);
        if (party_rows::ReadRow(first).user_character_id != 0) continue;
        SaveParty alone;
        alone.user_character_id = FallbackMember(removedIds, owned);
        if (alone.user_character_id == 0) {
            engine::Log(engine::LogLevel::Warning, "event characters: team " + std::to_string(team) +
                                                       " has no member left and no character of master id 1 "
                                                       "takes the lead; it stays empty");
            continue;
        }
        party_rows::WriteMembers(first, alone);
    }
}

}  // namespace event_characters
