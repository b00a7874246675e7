/*
 * Finds the skill's master row by its saved id and takes charges off the count; both calls work on
 * the struct's own fields.
 */
#include "state/session/TemporaryBattleCharaActiveSkill.h"

#include "content/MasterData.h"
#include "content/MasterRowSearch.h"
#include "state/SaturatedInt.h"

#include <algorithm>

std::shared_ptr<const MasterCharaSkillActive> TemporaryBattleCharaActiveSkill::MasterCharaSkillActive() const {
    return MasterRowSearch::Find(MasterData::charaSkillActive(), m_CharaSkillActiveId);
}

void TemporaryBattleCharaActiveSkill::Reduce(int32_t n) {
    // The subtraction runs in 64 bits, so an extreme n can't overflow before the floor at 0
    // applies: 2 charges less 5 give 0.
    m_UsableCount = SaturatedInt::From(std::max<int64_t>(int64_t{m_UsableCount} - n, 0));
}
