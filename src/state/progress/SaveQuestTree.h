#pragma once
// The build of the quest-progress tree in SaveData from the quest master tables.

class SaveQuestTree {
public:
    /// Replaces the four maps by new nodes of the master rows, links parents and children and derives
    /// the unlock links. A repeated id throws std::runtime_error at that row; the later steps do not run.
    /// The nodes of one build share its ownership: a node held from an earlier build keeps that build,
    /// links included, unchanged.
    static void Build();
};
