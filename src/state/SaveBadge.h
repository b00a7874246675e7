#pragma once
// The badge lists of the server notices: new exchanges, new challenges and challenges whose reward waits.

#include "net/DateTime.h"
#include "net/WireEnums.h"

#include <cstdint>
#include <vector>

namespace net::wire { struct UserBadge; }

class SaveNewExchange {
public:
    int32_t id = 0;
    DateTime end_at = ZeroDateTime();
};

class SaveNewChallenge {
public:
    int32_t id = 0;
    net::wire::ListCategory category{};
    DateTime end_at = ZeroDateTime();
};
using SaveRewardChallenge = SaveNewChallenge;

class SaveBadge {
public:
    SaveBadge() = default;
    /// An empty record with the wire record applied.
    explicit SaveBadge(const net::wire::UserBadge& badge);

    /// Each incoming entry replaces the held entries of its id and is appended; nothing else is removed.
    /// A new challenge of the Daily category is left out while the player is a beginner. Numbers that do
    /// not parse read as 0, dates as the zero date, categories as 0.
    void ApplyServerResponseParam(const net::wire::UserBadge& badge);

    std::vector<SaveNewExchange> NewExchangeList;
    std::vector<SaveNewChallenge> NewChallengeList;
    std::vector<SaveRewardChallenge> RewardChallengeList;
};
