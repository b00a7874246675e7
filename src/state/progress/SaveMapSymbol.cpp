/*
 * Shows a map symbol as soon as one of its episodes is visible.
 */
#include "state/progress/SaveMapSymbol.h"

#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>

bool SaveMapSymbol::IsVisible() const {
    return std::any_of(children.begin(), children.end(), [](const auto& episode) { return episode->IsVisible(); });
}
