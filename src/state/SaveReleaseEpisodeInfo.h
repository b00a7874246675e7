#pragma once
// Episodes that became playable and are still to be announced: two id lists kept as texts in the
// persistent store, one for the quest map's notice and one for the character-episode labels.

#include <cstdint>
#include <vector>

/// Holds nothing in memory: every operation reads or writes PlayerCaches. Main thread only.
class SaveReleaseEpisodeInfo {
public:
    /// Appends the id to each list that lacks it, stores both lists and writes the store's file.
    void Add(int32_t episodeId);
    /// The ids still to be announced by the quest map, in the order of addition.
    std::vector<int32_t> Read() const;
    /// The ids not yet opened from the character-episode screens.
    std::vector<int32_t> ReadEpisode() const;
    bool Exists() const;
    bool ExistsEpisode() const;
    /// Forgets the quest map's list in memory only; the file keeps it until the store's next write.
    void Clear();
    /// Removes every occurrence of the id from the character-episode list and writes the store's file.
    void ClearEpisode(int32_t episodeId);
    /// Forgets the character-episode list in memory only.
    void ClearAllEpisode();
};
