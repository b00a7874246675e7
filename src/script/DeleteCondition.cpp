/*
 * Builds a set of distinct tags and tests it against an event's list: a condition on A and B
 * matches C, B, A but not A alone.
 */
#include "script/DeleteCondition.h"

#include <algorithm>

DeleteCondition& DeleteCondition::And(GameEventTag tag) {
    if (std::find(tags_.begin(), tags_.end(), tag) == tags_.end()) tags_.push_back(tag);
    return *this;
}

bool DeleteCondition::isMatch(std::span<const GameEventTag> tags) const {
    return std::all_of(tags_.begin(), tags_.end(),
                       [&](GameEventTag tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); });
}
