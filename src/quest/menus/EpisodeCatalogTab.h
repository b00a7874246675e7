#pragma once
// The tabs of the episode catalog. Event lists periods shorter than 999 days, Extra longer ones.

#include <cstdint>

enum class EpisodeCatalogTab : int32_t {
    Main = 0,
    Chara = 1,
    Event = 2,
    Extra = 3,
};
