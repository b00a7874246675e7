/*
 * Decides when a quest group opens, shows and counts as cleared, from the cleared flags of its own
 * quests and of the other groups under the same parent. Setup turns the siblings' routes and
 * unlock types into unlockPatterns; IsChallengeable looks through those links at each call, so
 * later clears count without another Setup. IsVisible skips the patterns and asks the siblings
 * directly. Siblings are reached through the parent, so the tree must be linked before Setup runs;
 * a group without a parent has none and nothing holds it back.
 */
#include "state/progress/SaveQuestGroup.h"

#include "content/MasterQuestGroup.h"
#include "state/PlayerCaches.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SiblingNodes.h"

#include <algorithm>
#include <string>

namespace {

using Groups = std::vector<std::shared_ptr<SaveQuestGroup>>;

// The id is part of the key, so id 7 gives "scenario_skip(quest_group_id:7)". Changing this text
// orphans the flags already stored.
std::string ScenarioSkipKey(int32_t groupId) {
    return "scenario_skip(quest_group_id:" + std::to_string(groupId) + ")";
}

bool IsAllClearType(const SaveQuestGroup& group) { return group.master->unlock_type() == RouteUnlockType::AllClear; }

/// Master data are expected to hold one route-0 group per episode; with several the first counts.
std::shared_ptr<SaveQuestGroup> FirstMainRoute(const Groups& siblings) {
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [](const auto& sibling) { return sibling->master->route_no() == 0; });
    return found != siblings.end() ? *found : nullptr;
}

}  // namespace

Groups SaveQuestGroup::GetSiblings() const { return SiblingNodes(parent, this); }

Groups SaveQuestGroup::GetSameRouteSiblings() const {
    Groups sameRoute = GetSiblings();
    std::erase_if(sameRoute, [this](const auto& group) { return group->master->route_no() != master->route_no(); });
    return sameRoute;
}

// A group without quests is not cleared, so an unlock pattern that holds one is not met.
bool SaveQuestGroup::IsCleared() const {
    return std::any_of(children.begin(), children.end(), [](const auto& quest) { return quest->cleared; });
}

bool SaveQuestGroup::IsAllCleard() const {
    return std::all_of(children.begin(), children.end(), [](const auto& quest) { return quest->cleared; });
}

bool SaveQuestGroup::IsChallengeable() const {
    // No patterns at all is the state before Setup and that of a route-0 group without siblings;
    // any_of alone would answer false for it.
    if (unlockPatterns.empty()) return true;
    return std::any_of(unlockPatterns.begin(), unlockPatterns.end(), [](const auto& pattern) {
        return std::all_of(pattern.begin(), pattern.end(), [](const auto& weak) {
            const auto group = weak.lock();
            return group && group->IsCleared();
        });
    });
}

bool SaveQuestGroup::IsVisible() const {
    const Groups siblings = GetSiblings();
    switch (master->unlock_type()) {
    case RouteUnlockType::AllClear:
        // Other AllClear groups are passed over; otherwise two of them would each wait for the
        // other and neither would show.
        return std::all_of(siblings.begin(), siblings.end(),
                           [](const auto& sibling) { return IsAllClearType(*sibling) || sibling->IsCleared(); });
    case RouteUnlockType::EpisodeClear: {
        // Without a route-0 sibling (the route-0 group itself, or an episode lacking one) there is
        // nothing to wait for, as in the group's unlock pattern.
        const auto mainRoute = FirstMainRoute(siblings);
        return !mainRoute || mainRoute->IsCleared();
    }
    default:
        return true;
    }
}

bool SaveQuestGroup::IsFirstGroupInRoute() const {
    const Groups sameRoute = GetSameRouteSiblings();
    return std::all_of(sameRoute.begin(), sameRoute.end(),
                       [this](const auto& sibling) { return master->id() < sibling->master->id(); });
}

bool SaveQuestGroup::ReadScenarioSkipFlag() const { return PlayerCaches::GetInt(ScenarioSkipKey(master->id()), 0) != 0; }

void SaveQuestGroup::WriteScenarioSkipFlag(bool flag) const {
    PlayerCaches::SetInt(ScenarioSkipKey(master->id()), flag ? 1 : 0);
    PlayerCaches::Save();
}

void SaveQuestGroup::Setup() {
    unlockPatterns.clear();
    const Groups siblings = GetSiblings();
    if (master->route_no() != 0) {
        std::vector<std::weak_ptr<SaveQuestGroup>> pattern;
        std::shared_ptr<SaveQuestGroup> before;
        // The nearest predecessor is the largest id below this one, whatever the sibling order:
        // with ids 11, 12 and 13 on one route, group 13 waits for 12.
        for (const auto& sibling : GetSameRouteSiblings())
            if (sibling->master->id() < master->id() && (!before || sibling->master->id() > before->master->id()))
                before = sibling;
        if (before) pattern.push_back(before);
        if (IsAllClearType(*this)) {
            for (const auto& sibling : siblings)
                if (!IsAllClearType(*sibling)) pattern.push_back(sibling);
        } else if (master->unlock_type() == RouteUnlockType::EpisodeClear) {
            if (const auto mainRoute = FirstMainRoute(siblings)) pattern.push_back(mainRoute);
        }
        // Pushed even when empty: the first group of a route with neither unlock type gets one
        // empty pattern and is open at once.
        unlockPatterns.push_back(std::move(pattern));
        return;
    }
    // A route-0 group gets one pattern per distinct route among its siblings. Siblings A and B on
    // route 1 and C on route 2 give {A, B} and {C}, so clearing C alone opens it. Both vectors
    // grow together, so a route's index is also its pattern's index.
    std::vector<int32_t> routes;
    for (const auto& sibling : siblings) {
        const int32_t route = sibling->master->route_no();
        auto at = std::find(routes.begin(), routes.end(), route);
        if (at == routes.end()) {
            routes.push_back(route);
            unlockPatterns.emplace_back();
            // push_back may have moved the storage, so the iterator is taken anew.
            at = routes.end() - 1;
        }
        unlockPatterns[static_cast<std::size_t>(at - routes.begin())].push_back(sibling);
    }
}
