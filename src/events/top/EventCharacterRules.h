#pragma once
// The rules of event-limited characters: which characters have ended and must leave the teams, and
// the team list after their removal. The checks read only the lists they are given.

#include "net/DateTime.h"
#include "state/SaveData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SaveCharacter;
class SaveParty;

namespace event_characters {

using Characters = SaveData::List<SaveCharacter>;
using Slots = SaveData::List<SaveParty>;

/// expire_time with every '"' removed, parsed once for each text (SaveCharacter::ExpireDateTime); none
/// when empty or absent. A text that is no date-time is none as well (logged): such a character never
/// counts as ended.
std::optional<DateTime> ExpireTimeOf(const SaveCharacter& character);
/// Whether the expiry lies strictly before now; an expiry equal to now has not ended yet.
bool IsExpired(const SaveCharacter& character, const DateTime& now);

/// The event-ended characters (by user character id) that slots name, each once, in slot order.
std::vector<std::shared_ptr<SaveCharacter>> EndedInSlots(const Slots& slots, const Characters& eventEnded);
/// The removal list: the owned characters that have run out, in their order; only when there are
/// none, the event-ended characters the slots still name.
std::vector<std::shared_ptr<SaveCharacter>> GetDeleteCharacter(const Characters& owned, const Slots& slots,
                                                               const Characters& eventEnded, const DateTime& now);
bool IsDeleteCharacter(const Characters& owned, const Slots& slots, const Characters& eventEnded, const DateTime& now);
/// The character alone has run out, or a slot names an event-ended character.
bool IsDeleteCharacter(const SaveCharacter& character, const Slots& slots, const Characters& eventEnded,
                       const DateTime& now);
bool IsDeleteCharacterPaty(const Slots& slots, const Characters& eventEnded);

/// The master character that becomes the only member of a team left without members.
inline constexpr int32_t AshCharaId = 1;

/// The removal in SaveData::PartyList, team by team from Free_1 to Wind, by the row rules of the team
/// list: every row naming one of the removed user character ids loses its character, and a team that
/// lost one closes up (members move towards the leader with their stones and front-packed equipment);
/// left without members it gets the first owned character of master id AshCharaId that is not being
/// removed, alone, without stone or equipment, and without such a character it stays empty (logged).
/// Teams that lose nobody and rows beyond the 24 rows of the six teams are left alone. Running it again
/// changes nothing more.
void RemoveFromTeams(const std::vector<int32_t>& removedIds, const Characters& owned);

}  // namespace event_characters
