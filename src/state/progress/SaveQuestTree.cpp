/*
 * Rebuilds the four node maps of SaveData from the master tables in three passes: make the nodes,
 * join children to parents by id, then run Setup on quests, groups and episodes. The order
 * matters, because a Setup may look through parents and siblings that exist only once the linking
 * is done. The nodes live in one shared TreeNodes, which the map entries keep alive after Build
 * returns.
 */
#include "state/progress/SaveQuestTree.h"

#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

/// Every node of one build. The maps and every pointer taken from them share the ownership of the
/// whole build, so a node held from an earlier build keeps its parents, siblings and unlock links.
struct TreeNodes {
    // Deques, because emplace_back at the end leaves references to earlier elements valid. The
    // maps hold pointers to these nodes, which a growing vector would move.
    std::deque<SaveQuest> quests;
    std::deque<SaveQuestGroup> groups;
    std::deque<SaveQuestEpisode> episodes;
    std::deque<SaveMapSymbol> symbols;
};

template <typename Node, typename Row>
void AddNodes(const std::shared_ptr<TreeNodes>& build, std::deque<Node>& store, const MasterData::List<Row>& rows,
              SaveData::Map<int32_t, Node>& nodes, const char* table) {
    for (const auto& row : rows) {
        Node& node = store.emplace_back();
        node.master = row;
        // This shared_ptr points at the node but counts as an owner of the build, so releasing it
        // never deletes a single node.
        if (!nodes.emplace(row->id(), std::shared_ptr<Node>(build, &node)).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " +
                                     std::to_string(row->id()) + " : table = " + table);
    }
}

/// A child whose parent id names no node stays in its map without a parent.
template <typename Child, typename Parent, typename ParentIdOf>
void LinkParents(SaveData::Map<int32_t, Child>& children, SaveData::Map<int32_t, Parent>& parents,
                 ParentIdOf parentIdOf) {
    // Children are appended in the iteration order of their map, and that becomes the order in
    // which siblings are listed.
    for (const auto& [id, child] : children) {
        const auto parent = parents.find(parentIdOf(*child->master));
        if (parent == parents.end()) continue;
        child->parent = parent->second;
        parent->second->children.push_back(child);
    }
}

template <typename Node>
void SetupAll(SaveData::Map<int32_t, Node>& nodes) {
    for (const auto& [id, node] : nodes) node->Setup();
}

}  // namespace

void SaveQuestTree::Build() {
    auto& quests = SaveData::QuestList();
    auto& groups = SaveData::QuestGroupList();
    auto& episodes = SaveData::QuestEpisodeList();
    auto& symbols = SaveData::MapSymbolList();
    // Emptying the maps drops their hold on the previous build, which lives on only while some
    // other pointer into it is held.
    quests = {};
    groups = {};
    episodes = {};
    symbols = {};
    const auto build = std::make_shared<TreeNodes>();
    AddNodes(build, build->quests, MasterData::quest(), quests, "quest");
    AddNodes(build, build->groups, MasterData::questGroup(), groups, "questGroup");
    AddNodes(build, build->episodes, MasterData::questEpisode(), episodes, "questEpisode");
    AddNodes(build, build->symbols, MasterData::mapSymbol(), symbols, "mapSymbol");
    LinkParents(quests, groups, [](const MasterQuest& row) { return row.quest_group_id(); });
    LinkParents(groups, episodes, [](const MasterQuestGroup& row) { return row.quest_episode_id(); });
    LinkParents(episodes, symbols, [](const MasterQuestEpisode& row) { return row.map_symbol_id(); });
    // Runs after the three LinkParents calls: a group's Setup reads its siblings through its
    // episode, and would find none earlier.
    SetupAll(quests);
    SetupAll(groups);
    SetupAll(episodes);
}
