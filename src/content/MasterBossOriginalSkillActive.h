/*
 * Holds the numbers of one boss skill effect behind read-only accessors. Rows are built by FromRow
 * and handed out as pointers to const, so holders can share one row without copying it.
 * MasterBossSkillActive gathers these rows for its filled slots, and MasterBossAction offers such
 * a list for the skill it names.
 */
#pragma once
// One row of "boss_original_skill_active.csv": one effect of a boss skill, applied by the battle rules.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterBossOriginalSkillActive {
public:
    // Takes the values in the order in which FromRow reads the columns; a new column needs its
    // place in both, and in the fields below.
    MasterBossOriginalSkillActive(int32_t id, int32_t effect_type, float continuous_time, int32_t range_type,
                                  float effect_value, int32_t special_condition_00, float special_condition_00_value,
                                  int32_t special_condition_01, float special_condition_01_value,
                                  int32_t special_condition_02, float special_condition_02_value,
                                  int32_t special_condition_03, float special_condition_03_value);
    /// The current row of "boss_original_skill_active.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterBossOriginalSkillActive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// An EffectType code.
    int32_t effect_type() const { return effect_type_; }
    /// Seconds.
    float continuous_time() const { return continuous_time_; }
    int32_t range_type() const { return range_type_; }
    float effect_value() const { return effect_value_; }
    // The four conditions are stored as separate number and value pairs; the record neither
    // interprets them nor skips unused ones, which is left to the caller.
    int32_t special_condition_00() const { return special_condition_00_; }
    float special_condition_00_value() const { return special_condition_00_value_; }
    int32_t special_condition_01() const { return special_condition_01_; }
    float special_condition_01_value() const { return special_condition_01_value_; }
    int32_t special_condition_02() const { return special_condition_02_; }
    float special_condition_02_value() const { return special_condition_02_value_; }
    int32_t special_condition_03() const { return special_condition_03_; }
    float special_condition_03_value() const { return special_condition_03_value_; }

private:
    // Members are initialised in this declaration order, whatever the constructor's list says, so
    // keep the two the same.
    int32_t id_;
    int32_t effect_type_;
    float continuous_time_;
    int32_t range_type_;
    float effect_value_;
    int32_t special_condition_00_;
    float special_condition_00_value_;
    int32_t special_condition_01_;
    float special_condition_01_value_;
    int32_t special_condition_02_;
    float special_condition_02_value_;
    int32_t special_condition_03_;
    float special_condition_03_value_;
};
