#pragma once
// The kinds of information banner; the member names are also node names of the banner template.

#include <cstdint>
#include <string_view>

enum class CutinInfoNode : std::int32_t {
    None = 0,
    HiddenRouteOpen = 1,
    DifficultyOpenHard = 2,
    DifficultyopenVeryHard = 3,
    DifficultyOpenExtreme = 4,
    DifficultyOpenUltimate = 5,
    EventRewardGet = 6,
    ExchangeOpenNewItem = 7,
};

/// The member's name ("DifficultyopenVeryHard"); empty for a value outside the enumeration.
std::string_view CutinInfoNodeName(CutinInfoNode node);
