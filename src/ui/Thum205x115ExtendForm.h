#pragma once
// The stat line an extended thumbnail shows beside its small thumbnail; 0 is not used.

#include <cstdint>

enum class Thum205x115ExtendForm : int32_t {
    AttackType = 1,
    AttackRange = 2,
    Lv = 3,
    Hp = 4,
    Attack = 5,
    Defense = 6,
    FormationLv = 7,
    PassiveSkillLv = 8,
    PassiveSkillName = 9,
    RequiredCount = 10,
    Category = 11,
    PossessionCount = 12,
    SalesValue = 13,
};
