#pragma once
// What a finished quest unlocked, kept from the quest result until the quest map has shown it.

#include "content/Difficulty.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SaveCharacter;
class SaveQuest;
class SaveQuestGroup;
class TemporaryReward;

struct TemporaryBattleAfterProcess {
    struct Params {
        bool AlchemyUnlockQuestHasCleared = false;
        int32_t BeforeExtendCharaActiveSkill1Count = 0;
        int32_t BeforeExtendCharaActiveSkill2Count = 0;
        int32_t BeforeExtendCharaAttack = 0;
        int32_t BeforeExtendCharaDefense = 0;
        int32_t BeforeExtendCharaHp = 0;
        int32_t EpisodeMapDestinationQuestGroupId = 0;
        int32_t EpisodeMapOriginationQuestGroupId = 0;
        /// Not kept in the battle backup: the result that fills it comes after the battle.
        std::vector<std::shared_ptr<TemporaryReward>> EpisodeRewards;
        int32_t ExtendCharaId = 0;  // 0: none
        int32_t FirstQuestGroupIdInUnlockedRoute = 0;
        bool LatestMainScenarioHasCleared = false;
        Difficulty UnlockedDifficulty = Difficulty::None;
    };

    /// Every note back to its initial value.
    void Clear() { m_Params = Params(); }

    bool AlchemyUnlockQuestHasCleared() const { return m_Params.AlchemyUnlockQuestHasCleared; }
    int32_t BeforeExtendCharaActiveSkill1Count() const { return m_Params.BeforeExtendCharaActiveSkill1Count; }
    int32_t BeforeExtendCharaActiveSkill2Count() const { return m_Params.BeforeExtendCharaActiveSkill2Count; }
    int32_t BeforeExtendCharaAttack() const { return m_Params.BeforeExtendCharaAttack; }
    int32_t BeforeExtendCharaDefense() const { return m_Params.BeforeExtendCharaDefense; }
    int32_t BeforeExtendCharaHp() const { return m_Params.BeforeExtendCharaHp; }
    int32_t EpisodeMapDestinationQuestGroupId() const { return m_Params.EpisodeMapDestinationQuestGroupId; }
    int32_t EpisodeMapOriginationQuestGroupId() const { return m_Params.EpisodeMapOriginationQuestGroupId; }
    const std::vector<std::shared_ptr<TemporaryReward>>& EpisodeRewards() const { return m_Params.EpisodeRewards; }
    int32_t ExtendCharaId() const { return m_Params.ExtendCharaId; }
    bool LatestMainScenarioHasCleared() const { return m_Params.LatestMainScenarioHasCleared; }
    Difficulty UnlockedDifficulty() const { return m_Params.UnlockedDifficulty; }
    /// The user's quest group of the noted route's first group; nullptr when none is noted or the user's
    /// quest tree lacks it.
    std::shared_ptr<SaveQuestGroup> FirstQuestGroupInUnlockedRoute() const;

    /// Notes what the quest result of the battle record's quest opened. The route and difficulty are
    /// noted only while none is; the rewards, scenario flags and extended character are overwritten.
    /// Fails, changing nothing, when the tree lacks the quest or the character lacks an extension count.
    engine::Result<void> UpdateParamsByQuestResult(
        const std::vector<std::shared_ptr<SaveQuest>>& newChallengeableQuests,
        const std::vector<std::shared_ptr<SaveQuestGroup>>& newChallengeableQuestGroups,
        const std::optional<std::vector<std::shared_ptr<TemporaryReward>>>& episodeRewards,
        const std::shared_ptr<SaveCharacter>& extendCharacter);
    /// Notes the quest groups the episode map's character walks from and to.
    void UpdateParamsByEpisodeMap(int32_t originationQuestGroupId, int32_t destinationQuestGroupId);

    Params m_Params;
};
