#pragma once
// The session record of the quest screens: the open episode, the chosen and the current quest group,
// the entry form's parties and support friend, the last battle's outcome and the stage's reward rows.

#include "net/DateTime.h"
#include "state/SaveUser.h"

#include <cstdint>
#include <memory>
#include <vector>

class MasterQuestEpisode;
class MasterQuestReward;
class SaveFriendDetail;
class SaveParty;
class SaveQuestGroup;

/// One instance for the process (TemporaryData::QuestData), main thread only, never written to disk.
/// The parties, the friend and the route group are the mirror's or the friend list's records.
struct TemporaryQuestData {
    int32_t episode_id = 0;  // 0: none
    /// The group of the route icon tapped last: the one the entry form is for.
    int32_t selected_group_id = 0;
    /// Where the map character stands; 0 at the route's start.
    int32_t quest_group_id = 0;
    /// quest_group_id before the last quest start: where the walk begins.
    int32_t prev_quest_group_id = 0;
    /// The last battle ended by giving up.
    bool isRetired = false;
    /// The first group of a route the last battle unlocked; drives the route's opening.
    std::shared_ptr<SaveQuestGroup> ReleaseRouteFirstSaveQuestGroup;
    /// The quest group the latest quest result cleared for the first time.
    int32_t FirstClearQuestGroupId = 0;
    /// Application time at which the quest map scene last started; earlier than any period until then.
    DateTime QuestMapStartAt = ZeroDateTime();
    /// The reward rows of the quest being played, in table order.
    std::vector<std::shared_ptr<const MasterQuestReward>> StageReward;

    /// Sets episode_id, quest_group_id and prev_quest_group_id to 0; the rest stays.
    void Clear();
    /// The episode table's row of episode_id; nullptr when no row has it.
    std::shared_ptr<const MasterQuestEpisode> episode() const;
    /// The start succeeded: the character moves from quest_group_id to selected_group_id, and the battle
    /// record's after-process notes the move.
    void QuestGroupUpdate();
    /// The battle was given up: the character goes back to where it stood before the quest.
    void BattleFaildUpdate();
    /// StageReward becomes a new list of the reward rows of the quest.
    void SetStage(int32_t questId);

    void SetParties(std::vector<std::shared_ptr<SaveParty>> entries) { parties = std::move(entries); }
    const std::vector<std::shared_ptr<SaveParty>>& SelectedParties() const { return parties; }
    void SetFriendDetail(std::shared_ptr<SaveFriendDetail> detail) { friendDetail = std::move(detail); }
    const std::shared_ptr<SaveFriendDetail>& SelectedFriendDetail() const { return friendDetail; }
    void SetFriendPartyAttribute(PartyAttribute attribute) { friendPartyAttribute = attribute; }
    PartyAttribute SelectedFriendPartyAttribute() const { return friendPartyAttribute; }

    /// The main episode furthest along the story that may be played; once it is cleared, the uncleared
    /// challengeable character episode of the first owned character. 0 when no main episode may be played.
    int32_t GetLatestMainEisodeId() const;
    /// The 1-based number of the episode in its chapter, in table order; -1 for an event episode, and
    /// for an episode of no known family with the log line "ERROR TYPE"; 0 for a row the table lacks.
    static int32_t GetEpisodeNoInChapter(const MasterQuestEpisode& episode);

private:
    /// The entries chosen in the entry form, guests included, leader first.
    std::vector<std::shared_ptr<SaveParty>> parties;
    /// nullptr: no support friend.
    std::shared_ptr<SaveFriendDetail> friendDetail;
    /// Which of the friend's parties supplies the support character.
    PartyAttribute friendPartyAttribute = PartyAttribute::Invalid;
};
