/*
 * Adds a duration to the shared effect values and builds the result from one table row. The base
 * class stores the rest and supplies ReadConditions for the condition cells.
 */
#include "content/MasterOriginalSkillActive.h"

#include "content/TableCsvReader.h"

MasterOriginalSkillActive::MasterOriginalSkillActive(int32_t id, EffectType effect_type, float continuous_time,
                                                     RangeType range_type, float effect_value,
                                                     const Conditions& conditions)
    : MasterOriginalSkillEffect(id, effect_type, range_type, effect_value, conditions),
      continuous_time_(continuous_time) {}

std::shared_ptr<const MasterOriginalSkillActive> MasterOriginalSkillActive::FromRow(const TableCsvReader& reader) {
    // ReadConditions is the last argument and braces evaluate in order, so a bad cell among the
    // row's own columns throws before any condition is read.
    return std::make_shared<const MasterOriginalSkillActive>(MasterOriginalSkillActive{
        reader.GetInt("id"), static_cast<EffectType>(reader.GetInt("effect_type")), reader.GetFloat("continuous_time"),
        static_cast<RangeType>(reader.GetInt("range_type")), reader.GetFloat("effect_value"), ReadConditions(reader)});
}
