#pragma once
// The answer to an enhancement of a character, an element stone or a piece of equipment, taken into
// the user's possession, and the character episodes a character's new level opens.

#include "state/session/EnhancementResult.h"
#include "state/session/EnhancementTopItem.h"

#include <cstdint>
#include <vector>

namespace net::wire {
struct ResponseData;
struct UserExtra;
}  // namespace net::wire

class EnhancementAnswer {
public:
    /// What of the answer was taken.
    struct Applied {
        bool glint = false;
        bool base = false;
    };

    /// For one of the three enhancement flows, in this order: the copy of the held base with baseId in
    /// SaveData's Before record of the flow (none when the base is not held); each material leaves every
    /// party slot and the equipment list (ids the user no longer holds are skipped); the answer's
    /// "UserItem", when its item id and number are decimal numbers, replaces the held stacks of its item
    /// (else the held glint stays); the base row of the flow goes to the first held record whose id is
    /// the row's id. A row whose id is no number, names no held record or whose master id the tables
    /// lack changes no record (logged). Any other flow changes nothing.
    static Applied Apply(EnhancementTopItem flow, int32_t baseId, const net::wire::ResponseData& answer,
                         const std::vector<int32_t>& materialIds);
    /// GreatSuccess or Success for a character or equipment, Success or Failed for an element stone.
    static EnhancementResult Result(EnhancementTopItem flow, const net::wire::UserExtra& extra);

    /// The master ids of the user's character episodes of the master character that are not
    /// challengeable now, in the episode list's order.
    static std::vector<int32_t> ClosedCharacterEpisodes(int32_t charaId);
    /// Of the episodes given, each challengeable now is recorded as newly released; returns those.
    static std::vector<int32_t> RecordReleasedEpisodes(const std::vector<int32_t>& closedEpisodes);
};
