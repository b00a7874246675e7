#pragma once
// Master skill rows for the members' skill tests: effect rows and a skill of them given to a record.

#include "content/ActiveSkillType.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pc_skill_rows {

/// An effect row put in the master table under the id (replacing one there).
inline std::shared_ptr<const MasterOriginalSkillActive> Effect(int32_t id, EffectType type, RangeType range,
                                                               float value = 1.0f, float time = 0,
                                                               MasterOriginalSkillActive::Conditions conditions = {}) {
    auto row = std::make_shared<const MasterOriginalSkillActive>(id, type, time, range, value, conditions);
    MasterData::originalSkillActive().insert_or_assign(id, row);
    return row;
}

/// A skill of the effect rows in slot order, given to the record as its active skill of that type.
inline void GiveSkill(TemporaryBattleCharacter& record, int32_t id, ActiveSkillType type,
                      const std::vector<int32_t>& effects) {
    MasterOriginalSkillContents::Contents contents{};
    for (std::size_t slot = 0; slot < effects.size(); ++slot) contents[slot] = effects[slot];
    MasterData::charaSkillActive().insert_or_assign(
        id, std::make_shared<const MasterCharaSkillActive>(id, "skill", 1, "", contents));
    TemporaryBattleCharaActiveSkill skill;
    skill.m_CharaSkillActiveId = id;
    skill.m_ActiveSkillType = type;
    record.m_ActiveSkills.push_back(skill);
}

}  // namespace pc_skill_rows
