#pragma once
// What a finished quest unlocked, kept from the quest result until the quest map has shown it.

#include "content/Difficulty.h"

#include <cstdint>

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
        int32_t ExtendCharaId = 0;  // 0: none
        int32_t FirstQuestGroupIdInUnlockedRoute = 0;
        bool LatestMainScenarioHasCleared = false;
        Difficulty UnlockedDifficulty = Difficulty::None;
    };

    Params m_Params;
};
