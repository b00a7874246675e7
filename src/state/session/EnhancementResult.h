#pragma once
// How the last enhancement request turned out, for the result effect.

#include <cstdint>

enum class EnhancementResult : int32_t {
    Success = 0,
    GreatSuccess = 1,
    Failed = 2,
};
