#pragma once
// One row of the user's quest history: a block of 60 quest ids and the cleared flags of its quests.

#include <string>

class SaveQuestHistory {
public:
    /// Decimal number of the block; quest id (group_no - 1) * 60 + k + 1 is bit k of cleared_quest.
    std::string group_no;
    /// Decimal text of a whole number whose base-2 digits flag the cleared quests of the block.
    std::string cleared_quest;
};
