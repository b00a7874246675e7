#pragma once
// The team the party scene's Recommend button fills in: four characters preferring the team's element
// and strong stats, each with the best remaining element stone preferring its own element, and up to
// three pieces of equipment per member, best first, no two of one member in the same category.

#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "ui/extensions/Attribute.h"

#include <array>

/// Main thread only.
class RecommendedParty {
public:
    /// Fire, Water, Earth and Wind have their element; Free_1, Free_2 and any other value None.
    static Attribute TeamElement(PartyAttribute partyAttribute);
    /// Leader to Sub, member fields only, from every owned character, stone and piece, those of other
    /// teams too; each is used at most once. Possessions whose master rows are missing are left out
    /// (logged). Empties the equipment slots of the team's four rows in the team list first; their
    /// characters and stones stay.
    static std::array<SaveParty, 4> Build(PartyAttribute partyAttribute);
};
