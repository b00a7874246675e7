#pragma once
// Panel numbers 1..9 read top to bottom, left to right: 1 2 3 / 4 5 6 / 7 8 9. A lane is a row of the
// board (1 at the top), a place a position along it (1 farthest from the enemies).

#include "ui/extensions/FormationPanelKey.h"

#include <cstdint>

namespace formation_panel {

inline constexpr int32_t PanelCount = 9;
inline constexpr int32_t LaneCount = 3;

constexpr bool IsPanelNumber(int32_t number) { return number >= 1 && number <= PanelCount; }
/// 1..9 for Panel1..Panel9, 0 for None, a sum of keys or any other value.
int32_t NumberOf(FormationPanelKey key);
/// None for numbers outside 1..9.
FormationPanelKey KeyOf(int32_t number);
constexpr int32_t LaneOf(int32_t number) { return (number - 1) / LaneCount + 1; }
constexpr int32_t PlaceOf(int32_t number) { return (number - 1) % LaneCount + 1; }
/// The number at a lane and place; -1 when either is outside 1..3.
constexpr int32_t NumberAt(int32_t lane, int32_t place) {
    if (lane < 1 || lane > LaneCount || place < 1 || place > LaneCount) return -1;
    return (lane - 1) * LaneCount + place;
}

}  // namespace formation_panel
