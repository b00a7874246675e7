#pragma once
// One row of "original_skill_active.csv": one timed effect of a character's, element stone's or boss's
// active skill. The battle also builds rows of its own from boss effect rows; no table holds those.

#include "content/MasterOriginalSkillEffect.h"

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterOriginalSkillActive : public MasterOriginalSkillEffect {
public:
    MasterOriginalSkillActive(int32_t id, EffectType effect_type, float continuous_time, RangeType range_type,
                              float effect_value, const Conditions& conditions);
    /// The current row of "original_skill_active.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterOriginalSkillActive> FromRow(const TableCsvReader& reader);

    /// Seconds a buff made from the row lasts, before any extension its skill grants.
    float continuous_time() const { return continuous_time_; }

private:
    float continuous_time_;
};
