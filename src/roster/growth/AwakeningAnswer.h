#pragma once
// The answer to an awakening of a character or an element stone, taken into the user's possession.

#include "state/session/EnhancementTopItem.h"

#include <cstdint>

namespace net::wire {
struct ResponseData;
}

class AwakeningAnswer {
public:
    /// What of the answer was taken.
    struct Applied {
        /// The item rows that replaced a held stack.
        int32_t items = 0;
        bool base = false;
    };

    /// For the two awakening flows, in this order: the copy of the held base with baseId in SaveData's
    /// Before record of the flow (none when the base is not held); each row of "UserItemList" whose
    /// item id and number are decimal numbers (the number not negative) replaces the held stack of its
    /// item, the others are skipped (logged); the base row of the flow ("UserCharacter" or
    /// "UserElementStone") goes to the first held record whose id is the row's id. A row whose id is no
    /// number, names no held record or whose master id the tables lack changes no record (logged), and
    /// the item rows still apply. Any other flow changes nothing.
    static Applied Apply(EnhancementTopItem flow, int32_t baseId, const net::wire::ResponseData& answer);
};
