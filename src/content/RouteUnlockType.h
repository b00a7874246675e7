#pragma once
// How a route of an episode opens; the server data fixes the numbers and may use others.

#include <cstdint>

enum class RouteUnlockType : int32_t { None = 0, EpisodeClear = 1, AllClear = 2 };
