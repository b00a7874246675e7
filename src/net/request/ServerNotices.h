#pragma once
// The operations on the server notices kept in SaveData::Notify: merging each answer's notice record,
// expiry, and the badge and "new" label questions of the menus.

#include "net/WireEnums.h"

#include <cstdint>
#include <span>

class SaveBadge;
namespace net::wire {
struct UserBadge;
struct UserNotify;
}  // namespace net::wire

/// Main thread only.
class ServerNotices {
public:
    /// Merges the badges, then replaces the not-received presents with the notice's list.
    static void ApplyServerResponseParam(const net::wire::UserNotify& notify);
    /// Each incoming entry replaces the held entries of its id and is appended; nothing else is removed.
    /// A new challenge of the Daily category is left out while the player is a beginner.
    static void ApplyBadge(SaveBadge& badge, const net::wire::UserBadge& incoming);
    static void Clear();
    /// Drops every entry whose end is earlier than the application time; one ending now stays.
    static void RemoveExpiredBadges();

    static bool ExchangeShouldPutBadge();
    static bool ExchangeShouldPutBadge(int32_t exchangeId);
    /// False when the master data has no alchemy exchange.
    static bool AlchemyGenerationShouldPutBadge();
    static void RemoveExchangeFromBadgeTargets(int32_t exchangeId);

    static bool ChallengeShouldPutNewLabel();
    static bool ChallengeShouldPutNewLabel(net::wire::ListCategory category);
    static void RemoveChallengeFromNewLabelTargets(int32_t challengeId);
    static int32_t GetRewardChallengeCount();
    static int32_t GetRewardChallengeCount(net::wire::ListCategory category);
    static void RemoveChallengesFromRewardTargets(std::span<const int32_t> challengeIds);
};
