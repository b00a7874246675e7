#pragma once
// How a skill panel shown outside battle presents a grown skill: nothing, the skill after a growth, or
// the skills before and after a rank-up.

#include <cstdint>

enum class CHARA_SKILL_EXTEND_MODE : int32_t { NONE = 0, SKILL_GROWTH = 1, SKILL_RANKUP = 2 };
