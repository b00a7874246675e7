#pragma once
// What an episode pack's route map template says of one route and of its points.

#include <cstdint>
#include <memory>
#include <vector>

class SaveQuestEpisode;
class SaveQuestGroup;
class ScenarioGroup;
struct SymbolInfo;

struct RouteInfo {
    std::shared_ptr<SaveQuestEpisode> Episode;
    /// 0 for a route whose name gives no number.
    int32_t RouteNumber = 0;
    /// The route's points in child order.
    std::vector<SymbolInfo> SymbolInfoList;
};

/// One route point (symbol) of a route.
struct SymbolInfo {
    /// Its route as it was when the point was read: without the route's points.
    RouteInfo Route;
    /// None for a start point, or when the name's group is not among the episode's.
    std::shared_ptr<SaveQuestGroup> QuestGroup;
    /// Every point naming a scenario has an object of its own; none without a scenario part.
    std::shared_ptr<const ::ScenarioGroup> ScenarioGroup;
};
