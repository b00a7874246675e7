#pragma once
// A set of tags that an event must all carry to be cancelled.

#include "script/GameEventTag.h"

#include <span>
#include <vector>

class DeleteCondition {
public:
    explicit DeleteCondition(GameEventTag tag) : tags_{tag} {}

    /// Adds a tag unless held already; returns this condition, so conditions build in a chain.
    DeleteCondition& And(GameEventTag tag);
    /// Every tag of the condition is in the list; extra tags and their order do not matter.
    bool isMatch(std::span<const GameEventTag> tags) const;
    const std::vector<GameEventTag>& Tags() const { return tags_; }

private:
    std::vector<GameEventTag> tags_;  // never empty, no tag twice
};
