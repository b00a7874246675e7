/*
 * Answers the menus' badge and label questions from the three lists of the saved badge record, and
 * edits those lists in place. Server answers come in through ApplyServerResponseParam, and the
 * Remove methods take entries out by id. Exchange questions also ask the notice targets whether
 * the exchange is open, while challenge questions go by the lists alone, so expired challenges
 * keep counting until RemoveExpiredBadges runs.
 */
#include "net/request/ServerNotices.h"

#include "net/RewardRecords.h"
#include "net/request/NoticeTargets.h"
#include "net/request/RequestClock.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"

#include <algorithm>

namespace {

using net::wire::ListCategory;

SaveBadge& Badge() { return SaveData::Notify().Badge; }

template <typename Entry>
void RemoveId(std::vector<Entry>& list, int32_t id) {
    // Takes out every entry with the id, so duplicates go together; an id that is not held changes
    // nothing.
    std::erase_if(list, [&](const Entry& held) { return held.id == id; });
}

template <typename Entry>
bool HasId(const std::vector<Entry>& list, int32_t id) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& held) { return held.id == id; });
}

int32_t CountOf(const std::vector<SaveNewChallenge>& list, ListCategory category) {
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [&](const SaveNewChallenge& held) { return held.category == category; }));
}

}  // namespace

void ServerNotices::ApplyServerResponseParam(const net::wire::UserNotify& notify) {
    ApplyBadge(Badge(), notify.Badge);
    GetNoticeTargets().OverwriteNotReceivedPresentList(notify.AdminPresentList);
}

void ServerNotices::ApplyBadge(SaveBadge& badge, const net::wire::UserBadge& incoming) {
    badge.ApplyServerResponseParam(incoming);
}

void ServerNotices::Clear() { Badge() = SaveBadge{}; }

void ServerNotices::RemoveExpiredBadges() {
    // Read once, so that the three lists are judged against the same moment.
    const DateTime now = GetRequestClock().GetApplicationTime();
    const auto expired = [&](const auto& entry) { return entry.end_at < now; };
    std::erase_if(Badge().NewExchangeList, expired);
    std::erase_if(Badge().NewChallengeList, expired);
    std::erase_if(Badge().RewardChallengeList, expired);
}

bool ServerNotices::ExchangeShouldPutBadge() {
    const auto rows = GetNoticeTargets().ExchangeRows();
    return std::any_of(rows.begin(), rows.end(), [](const ExchangeRow& row) {
        // The alchemy exchange is left out here because AlchemyGenerationShouldPutBadge answers
        // for it.
        return row.type != ExchangeType::Alchemy && ExchangeShouldPutBadge(row.id);
    });
}

bool ServerNotices::ExchangeShouldPutBadge(int32_t exchangeId) {
    // Being listed as new is not enough: a listed exchange that is not open gives false, yet stays
    // listed and can count once it opens.
    return HasId(Badge().NewExchangeList, exchangeId) && GetNoticeTargets().IsOpenExchange(exchangeId);
}

bool ServerNotices::AlchemyGenerationShouldPutBadge() {
    const auto rows = GetNoticeTargets().ExchangeRows();
    const auto alchemy =
        std::find_if(rows.begin(), rows.end(), [](const ExchangeRow& row) { return row.type == ExchangeType::Alchemy; });
    // Only the first alchemy row is asked about; the end check comes first, since there may be no
    // row to take an id from.
    return alchemy != rows.end() && ExchangeShouldPutBadge(alchemy->id);
}

void ServerNotices::RemoveExchangeFromBadgeTargets(int32_t exchangeId) { RemoveId(Badge().NewExchangeList, exchangeId); }

bool ServerNotices::ChallengeShouldPutNewLabel() { return !Badge().NewChallengeList.empty(); }

bool ServerNotices::ChallengeShouldPutNewLabel(ListCategory category) {
    return CountOf(Badge().NewChallengeList, category) > 0;
}

void ServerNotices::RemoveChallengeFromNewLabelTargets(int32_t challengeId) {
    RemoveId(Badge().NewChallengeList, challengeId);
}

int32_t ServerNotices::GetRewardChallengeCount() { return static_cast<int32_t>(Badge().RewardChallengeList.size()); }

int32_t ServerNotices::GetRewardChallengeCount(ListCategory category) {
    return CountOf(Badge().RewardChallengeList, category);
}

void ServerNotices::RemoveChallengesFromRewardTargets(std::span<const int32_t> challengeIds) {
    std::erase_if(Badge().RewardChallengeList, [&](const SaveRewardChallenge& held) {
        return std::find(challengeIds.begin(), challengeIds.end(), held.id) != challengeIds.end();
    });
}
