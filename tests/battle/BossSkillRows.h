#pragma once
// Boss skill rows in the master tables for the boss tests.

#include "content/EffectType.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"

#include <memory>
#include <utility>
#include <vector>

namespace boss_rows {

/// A boss skill of one effect row per entry (effect ids from skillId * 10), each running time seconds.
inline void AddBossSkill(int32_t skillId, const std::vector<std::pair<EffectType, float>>& effects, float time = 0) {
    MasterOriginalSkillContents::Contents contents{};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const int32_t effectId = skillId * 10 + static_cast<int32_t>(i);
        contents[i] = effectId;
        MasterData::bossOriginalSkillActive().emplace(
            effectId, std::make_shared<const MasterBossOriginalSkillActive>(effectId, static_cast<int32_t>(effects[i].first),
                                                                            time, 0, effects[i].second, 0, 0.0f, 0, 0.0f,
                                                                            0, 0.0f, 0, 0.0f));
    }
    MasterData::bossSkillActive().emplace(skillId, std::make_shared<const MasterBossSkillActive>(skillId, contents));
}

}  // namespace boss_rows
