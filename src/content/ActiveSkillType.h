#pragma once
// The two active-skill slots of a character.

#include <cstdint>

enum class ActiveSkillType : int32_t { ActiveSkill1 = 1, ActiveSkill2 = 2 };
