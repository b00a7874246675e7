#pragma once
// The reader of an episode's content pack: its routes and route points from the node names of
// "routes.prefab", the quest group and scenario group each point names, and the scenario scripts.

#include "content/IAssetBundleBorrowable.h"
#include "quest/routes/RouteInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

class SaveQuestEpisode;
class ScenarioGroup;

/// Main thread only. Everything is read in the constructor, which lends itself the pack and returns it
/// before it ends: the reader keeps texts and tree nodes, no bundle. A missing pack, template or script
/// reads as nothing, without a log.
///
/// Route names: the root's children whose names begin with "route"; the name without "route" is the
/// route number (0 when it is none). Points: a route's children whose names contain "start", "end" or
/// p<digits>_s<digits>. A point name's "_"-separated parts: s<n> names the n-th quest group of the
/// route's number, "end" the episode's route-0 group, sc<n> scenario group n; the last of each kind
/// wins. A number that does not fit 32 bits names nothing, and so does an n beyond the route's groups
/// or an "end" in an episode with no route-0 group or more than one.
class EpisodePackInfo : public IAssetBundleBorrowable {
public:
    /// The episode under episodeId in the quest-progress tree; an id the tree lacks reads as no routes.
    explicit EpisodePackInfo(int32_t episodeId);

    /// The scenario group of the first point, across the routes in order, that names the quest group;
    /// none when no point names it or that point names no scenario.
    std::shared_ptr<const ScenarioGroup> GetScenarioGroupFromQuestGroup(int32_t questGroupId) const;
    /// The scenario groups of the points whose quest group is cleared, by scenario number (ties in route
    /// and point order), each number once.
    std::vector<std::shared_ptr<const ScenarioGroup>> GetClearedScenarioGroups() const;

    const std::shared_ptr<SaveQuestEpisode>& Episode() const { return m_Episode; }
    /// In the template's child order.
    const std::vector<RouteInfo>& RouteInfoList() const { return m_RouteInfoList; }

private:
    void ReadRoutes(const std::string& packPath);

    std::shared_ptr<SaveQuestEpisode> m_Episode;
    std::vector<RouteInfo> m_RouteInfoList;
};
