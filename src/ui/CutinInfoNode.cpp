/*
 * Looks a kind's name up by its value, so the table must keep the enumeration's order.
 */
#include "ui/CutinInfoNode.h"

#include <array>

std::string_view CutinInfoNodeName(CutinInfoNode node) {
    static constexpr std::array<std::string_view, 8> Names = {
        "None", "HiddenRouteOpen", "DifficultyOpenHard", "DifficultyopenVeryHard", "DifficultyOpenExtreme",
        "DifficultyOpenUltimate", "EventRewardGet", "ExchangeOpenNewItem"};
    // A negative value converts to a huge index, so one upper bound check covers both ends.
    const auto index = static_cast<std::size_t>(node);
    return index < Names.size() ? Names[index] : std::string_view{};
}
