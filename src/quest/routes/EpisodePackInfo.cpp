/*
 * Turns the node names of an episode pack's route template into a list of routes, each with the
 * quest group and scenario group its points name. The constructor looks up the episode, borrows
 * the pack, has ReadRoutes walk the tree and then hands the pack back. ReadPoint resolves a single
 * name against the episode's groups. The two getters work on the finished list and need no bundle,
 * but they ask the shared save groups at call time, so a group cleared later is seen.
 */
#include "quest/routes/EpisodePackInfo.h"

#include "content/AssetBundleCache.h"
#include "content/MasterQuestGroup.h"
#include "engine/TemplateNode.h"
#include "engine/ViewTemplate.h"
#include "quest/routes/NodeNames.h"
#include "quest/routes/ScenarioGroup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Works in one pass from the left and does not look again at pieces that end up joined: "s1s2"
// without "s" gives "12". The word must not be empty, or the position would never advance.
std::string WithoutEvery(std::string_view text, std::string_view word) {
    std::string rest;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, word.size()) == word) {
            at += word.size();
        } else {
            rest += text[at++];
        }
    }
    return rest;
}

using node_names::DecimalNumber;
using node_names::Parts;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The prefix followed by a digit.
bool StartsWithNumbered(std::string_view part, std::string_view prefix) {
    // With the prefix "s", "s2" passes while "start" and "sc1" fail, which keeps scenario parts
    // from being read as group numbers. The size test has to come first because it guards the
    // index.
    return part.size() > prefix.size() && part.starts_with(prefix) && IsDigit(part[prefix.size()]);
}

/// "start", "end" or p<digits>_s<digits> anywhere in the name.
bool IsRoutePoint(std::string_view name) {
    if (name.find("start") != std::string_view::npos || name.find("end") != std::string_view::npos) return true;
    // Tries each 'p' in turn, as an earlier one may belong to another word: in "map_p1_s2" the p
    // of "map" has no digits behind it and the next one matches.
    for (std::size_t p = name.find('p'); p != std::string_view::npos; p = name.find('p', p + 1)) {
        std::size_t at = p + 1;
        const std::size_t digits = at;
        while (at < name.size() && IsDigit(name[at])) ++at;
        if (at > digits && name.substr(at, 2) == "_s" && at + 2 < name.size() && IsDigit(name[at + 2])) return true;
    }
    return false;
}

/// The n-th (from 1) of the episode's groups on the route; none when there are fewer.
std::shared_ptr<SaveQuestGroup> NthGroupOfRoute(const SaveQuestEpisode& episode, int32_t routeNumber, int32_t n) {
    // The route is tested before n is counted down, so groups of other routes do not count: with n
    // = 2 the first match leaves 1 and the second reaches 0. ReadPoint passes only an n above 0.
    for (const auto& group : episode.children)
        if (group->master->route_no() == routeNumber && --n == 0) return group;
    return nullptr;
}

/// The one group with route 0; none when there is none or more than one.
std::shared_ptr<SaveQuestGroup> EndGroup(const SaveQuestEpisode& episode) {
    std::shared_ptr<SaveQuestGroup> found;
    for (const auto& group : episode.children) {
        if (group->master->route_no() != 0) continue;
        if (found) return nullptr;
        found = group;
    }
    return found;
}

// A later part overwrites an earlier one even with nothing: "p1_s2_s99" ends without a group when
// the route has fewer than 99. The scenario number waits until the loop is over, so at most one
// ScenarioGroup is built per point.
SymbolInfo ReadPoint(std::string_view name, const RouteInfo& route) {
    const SaveQuestEpisode& episode = *route.Episode;
    SymbolInfo symbol{route, nullptr, nullptr};
    std::optional<int32_t> scenarioNumber;
    for (const std::string_view part : Parts(name)) {
        if (StartsWithNumbered(part, "s")) {
            const auto n = DecimalNumber(WithoutEvery(part, "s"));
            symbol.QuestGroup = n && *n > 0 ? NthGroupOfRoute(episode, route.RouteNumber, *n) : nullptr;
        } else if (part == "end") {
            symbol.QuestGroup = EndGroup(episode);
        }
        if (StartsWithNumbered(part, "sc")) scenarioNumber = DecimalNumber(WithoutEvery(part, "sc"));
    }
    if (scenarioNumber) symbol.ScenarioGroup = std::make_shared<const ScenarioGroup>(*scenarioNumber, episode);
    return symbol;
}

}  // namespace

EpisodePackInfo::EpisodePackInfo(int32_t episodeId) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(episodeId);
    // Leaving here keeps Episode() null; the later returns keep the episode and leave just the
    // route list empty.
    if (found == episodes.end()) return;
    m_Episode = found->second;
    const std::string directory = m_Episode->ToPackDirectoryName();
    if (directory.empty()) return;
    const std::string packPath = directory + "/" + m_Episode->ToPackFileName();
    if (!AssetBundleCache::LendAssetBundle(packPath, *this)) return;
    ReadRoutes(packPath);
    // ReadRoutes also returns normally when the template is missing, so the borrowed pack is given
    // back on that path too.
    AssetBundleCache::CollectAssetBundle(*this);
}

void EpisodePackInfo::ReadRoutes(const std::string& packPath) {
    const auto routes = AssetBundleCache::GetTemplate(packPath + "/routes.prefab");
    if (!routes) return;
    for (const engine::TemplateNode& routeNode : routes->Root().children) {
        if (!routeNode.name.starts_with("route")) continue;
        // The points carry the route without its points.
        const RouteInfo header{m_Episode, DecimalNumber(WithoutEvery(routeNode.name, "route")).value_or(0), {}};
        RouteInfo route = header;
        for (const engine::TemplateNode& point : routeNode.children)
            if (IsRoutePoint(point.name)) route.SymbolInfoList.push_back(ReadPoint(point.name, header));
        m_RouteInfoList.push_back(std::move(route));
    }
}

std::shared_ptr<const ScenarioGroup> EpisodePackInfo::GetScenarioGroupFromQuestGroup(int32_t questGroupId) const {
    for (const RouteInfo& route : m_RouteInfoList)
        for (const SymbolInfo& symbol : route.SymbolInfoList)
            if (symbol.QuestGroup && symbol.QuestGroup->master->id() == questGroupId) return symbol.ScenarioGroup;
    return nullptr;
}

std::vector<std::shared_ptr<const ScenarioGroup>> EpisodePackInfo::GetClearedScenarioGroups() const {
    std::vector<std::shared_ptr<const ScenarioGroup>> groups;
    for (const RouteInfo& route : m_RouteInfoList)
        for (const SymbolInfo& symbol : route.SymbolInfoList)
            if (symbol.ScenarioGroup && symbol.QuestGroup && symbol.QuestGroup->IsCleared())
                groups.push_back(symbol.ScenarioGroup);
    // std::unique drops neighbours only, so the sort must come first. Numbers 3, 1, 3 become 1, 3,
    // 3 and then 1, 3, keeping the 3 that was met first.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a->ScenarioNumber() < b->ScenarioNumber(); });
    groups.erase(std::unique(groups.begin(), groups.end(),
                             [](const auto& a, const auto& b) { return a->ScenarioNumber() == b->ScenarioNumber(); }),
                 groups.end());
    return groups;
}
