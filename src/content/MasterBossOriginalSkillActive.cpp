/*
 * Turns the reader's current row into a shared read-only effect record. FromRow reads the cells in
 * table order and hands them to the constructor, which stores them as they are, with no default,
 * range check or conversion of its own.
 */
#include "content/MasterBossOriginalSkillActive.h"

#include "content/TableCsvReader.h"

// Each special condition is an int32_t followed by its float value. The two types convert to each
// other implicitly, so arguments passed in the wrong order may still compile; keep this list, the
// header and FromRow in step.
MasterBossOriginalSkillActive::MasterBossOriginalSkillActive(
    int32_t id, int32_t effect_type, float continuous_time, int32_t range_type, float effect_value,
    int32_t special_condition_00, float special_condition_00_value, int32_t special_condition_01,
    float special_condition_01_value, int32_t special_condition_02, float special_condition_02_value,
    int32_t special_condition_03, float special_condition_03_value)
    : id_(id), effect_type_(effect_type), continuous_time_(continuous_time), range_type_(range_type),
      effect_value_(effect_value), special_condition_00_(special_condition_00),
      special_condition_00_value_(special_condition_00_value), special_condition_01_(special_condition_01),
      special_condition_01_value_(special_condition_01_value), special_condition_02_(special_condition_02),
      special_condition_02_value_(special_condition_02_value), special_condition_03_(special_condition_03),
      special_condition_03_value_(special_condition_03_value) {}

std::shared_ptr<const MasterBossOriginalSkillActive> MasterBossOriginalSkillActive::FromRow(
    const TableCsvReader& reader) {
    // Braces evaluate their arguments left to right, so when several cells are bad the leftmost
    // one here decides which error is thrown.
    return std::make_shared<const MasterBossOriginalSkillActive>(MasterBossOriginalSkillActive{
        reader.GetInt("id"), reader.GetInt("effect_type"), reader.GetFloat("continuous_time"),
        reader.GetInt("range_type"), reader.GetFloat("effect_value"), reader.GetInt("special_condition_00"),
        reader.GetFloat("special_condition_00_value"), reader.GetInt("special_condition_01"),
        reader.GetFloat("special_condition_01_value"), reader.GetInt("special_condition_02"),
        reader.GetFloat("special_condition_02_value"), reader.GetInt("special_condition_03"),
        reader.GetFloat("special_condition_03_value")});
}
