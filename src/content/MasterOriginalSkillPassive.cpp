/*
 * Builds a skill effect row that adds no field to its base: the constructor forwards everything,
 * and FromRow takes the conditions from the base's ReadConditions.
 */
#include "content/MasterOriginalSkillPassive.h"

#include "content/TableCsvReader.h"

MasterOriginalSkillPassive::MasterOriginalSkillPassive(int32_t id, EffectType effect_type, RangeType range_type,
                                                       float effect_value, const Conditions& conditions)
    : MasterOriginalSkillEffect(id, effect_type, range_type, effect_value, conditions) {}

std::shared_ptr<const MasterOriginalSkillPassive> MasterOriginalSkillPassive::FromRow(const TableCsvReader& reader) {
    // Both enum cells are cast unchecked, so an unknown number is not rejected here.
    return std::make_shared<const MasterOriginalSkillPassive>(MasterOriginalSkillPassive{
        reader.GetInt("id"), static_cast<EffectType>(reader.GetInt("effect_type")),
        static_cast<RangeType>(reader.GetInt("range_type")), reader.GetFloat("effect_value"), ReadConditions(reader)});
}
