#pragma once
// One row of "original_skill_passive.csv": one lasting effect of an element stone's or equipment's
// passive skill.

#include "content/MasterOriginalSkillEffect.h"

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterOriginalSkillPassive : public MasterOriginalSkillEffect {
public:
    MasterOriginalSkillPassive(int32_t id, EffectType effect_type, RangeType range_type, float effect_value,
                               const Conditions& conditions);
    /// The current row of "original_skill_passive.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterOriginalSkillPassive> FromRow(const TableCsvReader& reader);
};
