/*
 * Picks the candidate after the current one and passes it to the callback before returning.
 */
#include "shell/SupportFriendChoice.h"

#include "state/SaveData.h"

#include <algorithm>

void SupportFriendChoice::Open(const std::shared_ptr<SaveFriendDetail>& current, PartyAttribute attribute,
                               const Choose& choose) {
    const auto& candidates = SaveData::HelperUserList();
    if (candidates.empty() || !choose) return;
    const auto found = std::find(candidates.begin(), candidates.end(), current);
    // With three candidates, the third is followed by the first. Pointers are compared, so an
    // equal friend in another object counts as not found.
    const auto next = found == candidates.end() || found + 1 == candidates.end() ? candidates.begin() : found + 1;
    choose(*next, attribute);
}
