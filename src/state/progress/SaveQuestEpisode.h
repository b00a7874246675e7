#pragma once
// An episode node of the quest-progress tree: its groups, the user's clear count and every answer the
// quest screens ask of one episode (visibility, unlock state, period, limit, party rules, bundle name).

#include "content/QuestEventType.h"
#include "net/DateTime.h"
#include "state/progress/NodeList.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class MasterChara;
class MasterItem;
class MasterQuestEpisode;
class MasterQuestEventPeriod;
class MasterRewardCharacter;
class SaveMapSymbol;
class SaveParty;
class SaveQuestGroup;

/// Made by the tree's build, which owns it with every other node of that build; main thread only. Every
/// answer is computed when asked: nothing is cached.
class SaveQuestEpisode {
public:
    static constexpr int32_t LIMITLESS_CONTINUE_COUNT = -1;

    /// A MasterQuestEpisode, or its character kind MasterQuestSubEpisode or event kind MasterQuestEventEpisode.
    std::shared_ptr<const MasterQuestEpisode> master;
    /// Expired when the episode's map symbol is unknown.
    std::weak_ptr<SaveMapSymbol> parent;
    NodeList<SaveQuestGroup> children;
    int32_t cleared_cnt = 0;
    /// The episode before this one in its line (main, one character's, one period's); none for the first.
    std::weak_ptr<SaveQuestEpisode> prevQuestEpisode;
    /// The first item one of the episode's event quests needs; 0 for none.
    int32_t unlockItemId = 0;

    int32_t GetCharaId() const;
    int32_t GetCharaDisplayId() const;
    int32_t GetUnlockQuestEpisodeId() const;
    int32_t GetUnlockCharaLevel() const;
    int32_t GetQuestEventPeriodId() const;
    int32_t GetQuestEventUnlockQuestExtraId() const;
    int32_t GetLimitCnt() const;

    std::shared_ptr<const MasterChara> GetChara() const;
    /// None without a period, or when the period table lacks the id.
    std::shared_ptr<const MasterQuestEventPeriod> GetQuestEventPeriod() const;
    QuestEventType GetEventType() const;
    int32_t GetUnlockItemId() const { return unlockItemId; }
    std::shared_ptr<const MasterItem> GetUnlockItem() const;
    std::shared_ptr<SaveQuestEpisode> GetUnlockQuestEpisode() const;
    int32_t GetPrevQuestEpisodeId() const;
    std::shared_ptr<const MasterRewardCharacter> GetRewardCharacter() const;
    /// The row id of the user's first character of the episode's character; 0 when none is owned.
    int32_t GetCharaPriority() const;
    std::vector<std::shared_ptr<SaveQuestEpisode>> GetSiblings() const;

    int32_t GetMaxContinueCount() const;
    bool IsAllowedFriend() const;
    std::vector<int32_t> GetBannedCharaIds() const;
    std::vector<int32_t> GetEssentialCharaIds() const;
    int32_t GetMaxMemberCount() const;
    /// Whether the entries, as the quest entry form sends them, meet the episode's party conditions.
    bool CanStartQuest(std::span<const std::shared_ptr<SaveParty>> entries) const;

    bool IsCleared() const;
    bool IsVisible() const;
    bool IsChallengeable() const;
    /// start_at <= now < end_at; true without a period, false for a period the table lacks.
    bool IsDuringPeriod(DateTime now) const;
    /// The same at the application clock.
    bool IsDuringPeriod() const;
    bool HasLimitCnt() const;
    /// Negative once the clears exceed the limit.
    int32_t GetLimitCntLeft() const;
    bool IsOverLimitCnt() const;
    bool MeetsUnlockItemCondition() const;
    bool IsArchived() const;
    bool IsAlchemyUnlockEpisode() const;

    /// 1-based place among the episodes of the same section, character, period and chapter, in table order.
    int32_t GetEpisodeNumber() const;
    std::string ToPackDirectoryName() const;
    /// Empty for an episode of no known quest type.
    std::string ToPackFileName() const;
    bool IsFinalEpisodeInMainQuest() const;
    /// Whether the group ends one of the longest routes of the episode's challengeable main groups.
    bool IsLatestMainQuest(int32_t id) const;
    /// Whether the episodes of the same section, character and period span more than one chapter.
    bool HasManyChapters() const;

    /// The previous episode of the line and the unlock item.
    void Setup();
};
