#pragma once
// The two tabs of the possession screen's item page.

#include <cstdint>

enum class PossessionItemTabType : int32_t { Item = 0, Material = 1 };
