#pragma once
// How far a character's normal attack reaches.

#include <cstdint>

enum class AttackRange : int32_t { Short = 1, Mid = 2, Long = 3, All = 4 };
