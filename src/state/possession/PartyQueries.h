#pragma once
// The lineups that go into a quest: the recommended one from the user's best-fitting possessions, and
// a lineup with the guests the quest lends put in place.

#include <cstdint>
#include <memory>
#include <vector>

class SaveParty;

/// A quest the tree lacks (or whose group or episode is gone) has no guests and no member count: it
/// recommends nothing and leaves a lineup as it is, padded to four. Main thread only.
class PartyQueries {
public:
    /// New entries, not stored in the mirror: at most the episode's maximum member count of them.
    static std::vector<std::shared_ptr<SaveParty>> GetRecommendParties(int32_t questId);
    /// The given entries padded to four, with guests in the open places of the member count's slot
    /// order; a member with a guest's own character stands in for that guest. With isRecommendParty
    /// the members close up in their order around the guests. Entries are shared, not copied.
    static std::vector<std::shared_ptr<SaveParty>> GetPartiesIncludedGuest(
        const std::vector<std::shared_ptr<SaveParty>>& parties, int32_t questId, bool isRecommendParty);
    /// The mirror's entries of party number 1 with the quest's guests put in place (not a recommended
    /// party), keeping those that hold a character.
    static std::vector<std::shared_ptr<SaveParty>> GetFirstPartyMembersIncludedGuest(int32_t questId);
};
