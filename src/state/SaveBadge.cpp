/*
 * Merges the server's badge lists into the held ones, turning wire text into numbers, categories
 * and dates on the way. New and reward challenges share one conversion, but only the new ones pass
 * the beginner check, which reads SaveData's flag at the moment of applying; a later change of the
 * flag does not revisit entries already held.
 */
#include "state/SaveBadge.h"

#include "net/RewardRecords.h"
#include "state/LenientNumber.h"
#include "state/SaveData.h"

namespace {

using net::wire::ListCategory;

SaveNewChallenge ChallengeOf(const net::wire::ChallengeBadge& entry) {
    return {ParseInt32Leniently(entry.id), net::wire::EnumFromText<ListCategory>(entry.category),
            ParseDateTimeLeniently(entry.end_at)};
}

template <typename Entry>
void Replace(std::vector<Entry>& list, Entry entry, bool append = true) {
    // Erasing before appending keeps ids unique: 5 arriving at a list of 5, 7 leaves 7, 5.
    std::erase_if(list, [&](const Entry& held) { return held.id == entry.id; });
    if (append) list.push_back(std::move(entry));
}

}  // namespace

SaveBadge::SaveBadge(const net::wire::UserBadge& badge) { ApplyServerResponseParam(badge); }

void SaveBadge::ApplyServerResponseParam(const net::wire::UserBadge& badge) {
    for (const auto& entry : badge.NewExchanges)
        Replace(NewExchangeList, SaveNewExchange{ParseInt32Leniently(entry.id), ParseDateTimeLeniently(entry.end_at)});
    for (const auto& entry : badge.NewChallenges) {
        SaveNewChallenge challenge = ChallengeOf(entry);
        // The older entry of the id goes even when a beginner's Daily entry does not take its place.
        const bool shown = !(SaveData::IsBeginner() && challenge.category == ListCategory::Daily);
        Replace(NewChallengeList, std::move(challenge), shown);
    }
    for (const auto& entry : badge.RewardChallenges) Replace(RewardChallengeList, ChallengeOf(entry));
}
