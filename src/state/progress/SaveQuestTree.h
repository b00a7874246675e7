#pragma once
// The build of the quest-progress tree in SaveData from the quest master tables.

class SaveQuestTree {
public:
    /// Replaces the four maps by new nodes of the master rows, links parents and children and derives
    /// the unlock links. A repeated id throws std::runtime_error at that row; the later steps do not run.
    static void Build();
};
