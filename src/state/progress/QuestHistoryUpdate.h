#pragma once
// Applies the server's quest history (cleared-quest bit fields by quest group number) and the episode
// clear counts to the quest-progress tree of the mirror.

#include "engine/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace net::wire {
struct UserQuestEpisode;
struct UserQuestHistory;
}  // namespace net::wire

/// Main thread only. Every number of the rows is read strictly: an operation that meets one that is not
/// a decimal integer fails and leaves the mirror exactly as it was.
class QuestHistoryUpdate {
public:
    /// A new history map of the rows (the later of two rows of one group number wins), then the flags.
    static engine::Result<void> SetQuestHistoryList(const std::vector<net::wire::UserQuestHistory>& list);
    /// Replaces or adds the row's group, then the flags.
    static engine::Result<void> UpdateQuestHistory(const net::wire::UserQuestHistory& user_history);
    /// The cleared flags of the quests each history row covers; quests above a row's highest set bit
    /// and ids the tree lacks are left alone.
    static void UpdateQuestClearList();
    /// The binary digits of a signed 64-bit decimal, without leading zeros ("0" for zero, 64 digits of
    /// two's complement for a negative value); none for text that is not such a number.
    static std::optional<std::string> CalcClearQuest(const std::string& bit_10);
    /// The named episode's clear count; a row without an episode id, or naming one the tree lacks,
    /// changes nothing.
    static engine::Result<void> ApplyQuestEpisode(const net::wire::UserQuestEpisode& userQuestEpisode);
    /// Every episode's clear count to 0, then the rows in order.
    static engine::Result<void> ApplyQuestEpisodeList(const std::vector<net::wire::UserQuestEpisode>& userQuestEpisodeList);

    /// The checks the operations above make before they change anything, for a caller that must know
    /// an answer applies whole before it applies any part of it.
    static engine::Result<void> CheckQuestHistoryList(const std::vector<net::wire::UserQuestHistory>& list);
    static engine::Result<void> CheckQuestEpisodeList(const std::vector<net::wire::UserQuestEpisode>& list);
};
