#pragma once
// The values that active and passive skill effect rows share: what the effect does, whom it reaches,
// how strongly, and four (condition, value) pairs that must all hold for a target.

#include "content/EffectType.h"
#include "content/RangeType.h"
#include "content/SpecialCondition.h"

#include <array>
#include <cstdint>

class TableCsvReader;

class MasterOriginalSkillEffect {
public:
    struct Condition {
        SpecialCondition condition = SpecialCondition::None;
        float value = 0;
    };
    /// The pairs special_condition_00 to special_condition_03; a pair with None always holds.
    using Conditions = std::array<Condition, 4>;

    int32_t id() const { return id_; }
    EffectType effect_type() const { return effect_type_; }
    RangeType range_type() const { return range_type_; }
    float effect_value() const { return effect_value_; }
    SpecialCondition special_condition_00() const { return conditions_[0].condition; }
    float special_condition_00_value() const { return conditions_[0].value; }
    SpecialCondition special_condition_01() const { return conditions_[1].condition; }
    float special_condition_01_value() const { return conditions_[1].value; }
    SpecialCondition special_condition_02() const { return conditions_[2].condition; }
    float special_condition_02_value() const { return conditions_[2].value; }
    SpecialCondition special_condition_03() const { return conditions_[3].condition; }
    float special_condition_03_value() const { return conditions_[3].value; }

protected:
    MasterOriginalSkillEffect(int32_t id, EffectType effect_type, RangeType range_type, float effect_value,
                              const Conditions& conditions);
    ~MasterOriginalSkillEffect() = default;

    /// The eight condition cells of the current row, in the table's column order.
    static Conditions ReadConditions(const TableCsvReader& reader);

private:
    int32_t id_;
    EffectType effect_type_;
    RangeType range_type_;
    float effect_value_;
    Conditions conditions_;
};
