/*
 * Holds the part of a skill effect that its derived row types have in common, and reads the
 * condition cells for their FromRow methods.
 */
#include "content/MasterOriginalSkillEffect.h"

#include "content/TableCsvReader.h"

#include <string>

MasterOriginalSkillEffect::MasterOriginalSkillEffect(int32_t id, EffectType effect_type, RangeType range_type,
                                                     float effect_value, const Conditions& conditions)
    : id_(id), effect_type_(effect_type), range_type_(range_type), effect_value_(effect_value),
      conditions_(conditions) {}

MasterOriginalSkillEffect::Conditions MasterOriginalSkillEffect::ReadConditions(const TableCsvReader& reader) {
    Conditions conditions;
    for (std::size_t pair = 0; pair < conditions.size(); ++pair) {
        // Pair 2 reads "special_condition_02" and then "special_condition_02_value". Both cells
        // must exist even for an unused pair, since None is not tested before the value is read.
        const std::string column = "special_condition_0" + std::to_string(pair);
        conditions[pair].condition = static_cast<SpecialCondition>(reader.GetInt(column));
        conditions[pair].value = reader.GetFloat(column + "_value");
    }
    return conditions;
}
