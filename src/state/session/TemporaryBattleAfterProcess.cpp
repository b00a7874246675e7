/*
 * Collects what a finished quest opened into m_Params, where the accessors read it until Clear
 * resets it. The quest result is handled in two stages: everything that can fail is looked up
 * first into locals, and only then are the notes written. The episode map's two group ids are
 * noted by a separate call that does not depend on the result.
 */
#include "state/session/TemporaryBattleAfterProcess.h"

#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <stdexcept>
#include <string>

engine::Result<void> TemporaryBattleAfterProcess::UpdateParamsByQuestResult(
    const std::vector<std::shared_ptr<SaveQuest>>& newChallengeableQuests,
    const std::vector<std::shared_ptr<SaveQuestGroup>>& newChallengeableQuestGroups,
    const std::optional<std::vector<std::shared_ptr<TemporaryReward>>>& episodeRewards,
    const std::shared_ptr<SaveCharacter>& extendCharacter) {
    const int32_t questId = TemporaryData::BattleData().QuestId();
    const auto quest = SaveData::QuestList().find(questId);
    // The parent links are weak pointers. An unknown quest, a lost group and a lost episode all
    // end as a null episode and share the one failure below.
    const auto group = quest != SaveData::QuestList().end() ? quest->second->parent.lock() : nullptr;
    const auto episode = group ? group->parent.lock() : nullptr;
    if (!episode) return engine::Fail("after-battle: no episode for quest " + std::to_string(questId));
    // Both keys are tested here because the at() calls further down would throw after part of the
    // notes had been written.
    if (extendCharacter && (!extendCharacter->extend_active_skill_cnts.contains(ActiveSkillType::ActiveSkill1) ||
                            !extendCharacter->extend_active_skill_cnts.contains(ActiveSkillType::ActiveSkill2)))
        return engine::Fail("after-battle: character " + std::to_string(extendCharacter->id) +
                            " has no extension count of its active skills");

    // An absent list and an empty one both mean no reward, and then neither scenario flag is
    // looked up.
    const bool rewarded = episodeRewards && !episodeRewards->empty();
    bool finalMainEpisode = false;
    bool alchemyUnlockEpisode = false;
    if (rewarded) {
        // The alchemy episode is read from the exchange table, which must hold an alchemy row.
        try {
            finalMainEpisode = episode->IsFinalEpisodeInMainQuest();
            alchemyUnlockEpisode = episode->IsAlchemyUnlockEpisode();
        } catch (const std::runtime_error& error) {
            return engine::Fail(std::string("after-battle: ") + error.what());
        }
    }

    // An absent list leaves the earlier rewards in place, while an empty one clears them.
    if (episodeRewards) m_Params.EpisodeRewards = *episodeRewards;
    if (m_Params.FirstQuestGroupIdInUnlockedRoute == 0) {
        for (const auto& opened : newChallengeableQuestGroups) {
            // Skips groups whose route has no unlock type and groups that are not the first of
            // their route. The first match in list order wins, so the caller's order decides
            // between several opened routes.
            if (opened->master->unlock_type() == RouteUnlockType::None || !opened->IsFirstGroupInRoute()) continue;
            m_Params.FirstQuestGroupIdInUnlockedRoute = opened->master->id();
            break;
        }
    }
    // The flags are only raised here; a later quest without the event does not lower them, only
    // Clear does.
    if (finalMainEpisode) m_Params.LatestMainScenarioHasCleared = true;
    if (alchemyUnlockEpisode) m_Params.AlchemyUnlockQuestHasCleared = true;
    if (m_Params.UnlockedDifficulty == Difficulty::None) {
        for (const auto& opened : newChallengeableQuests) {
            // Normal is passed over, so with Normal then a harder difficulty in the list, the
            // harder one is noted.
            if (opened->master->difficulty() == Difficulty::Normal) continue;
            m_Params.UnlockedDifficulty = opened->master->difficulty();
            break;
        }
    }
    // Copies the values the character has at this moment, so the call must come before an
    // extension is applied to the same object if they are to serve as the "before" numbers.
    // Without a character the earlier copy stays.
    if (extendCharacter) {
        m_Params.ExtendCharaId = extendCharacter->chara_id;
        const auto& counts = extendCharacter->extend_active_skill_cnts;
        m_Params.BeforeExtendCharaActiveSkill1Count = counts.at(ActiveSkillType::ActiveSkill1);
        m_Params.BeforeExtendCharaActiveSkill2Count = counts.at(ActiveSkillType::ActiveSkill2);
        m_Params.BeforeExtendCharaAttack = extendCharacter->extend_attack;
        m_Params.BeforeExtendCharaDefense = extendCharacter->extend_defense;
        m_Params.BeforeExtendCharaHp = extendCharacter->extend_hp;
    }
    return {};
}

void TemporaryBattleAfterProcess::UpdateParamsByEpisodeMap(int32_t originationQuestGroupId,
                                                           int32_t destinationQuestGroupId) {
    m_Params.EpisodeMapOriginationQuestGroupId = originationQuestGroupId;
    m_Params.EpisodeMapDestinationQuestGroupId = destinationQuestGroupId;
}

std::shared_ptr<SaveQuestGroup> TemporaryBattleAfterProcess::FirstQuestGroupInUnlockedRoute() const {
    // Only the id is stored, so the group is looked up afresh in the user's current list at each
    // call.
    const int32_t groupId = m_Params.FirstQuestGroupIdInUnlockedRoute;
    if (groupId == 0) return nullptr;
    const auto& groups = SaveData::QuestGroupList();
    const auto group = groups.find(groupId);
    return group != groups.end() ? group->second : nullptr;
}
