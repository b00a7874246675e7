#pragma once
// The badge lists of the server notices: new exchanges, new challenges and challenges whose reward waits.

#include "net/WireEnums.h"
#include "state/DateTime.h"

#include <cstdint>
#include <vector>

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
    std::vector<SaveNewExchange> NewExchangeList;
    std::vector<SaveNewChallenge> NewChallengeList;
    std::vector<SaveRewardChallenge> RewardChallengeList;
};
