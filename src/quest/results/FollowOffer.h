#pragma once
// The offer to follow the support friend's owner after a cleared quest. The friends screens sit above
// the quest screens and register their offer at start-up; until then the offer is declined at once.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>
#include <string>

class FollowOffer {
public:
    virtual ~FollowOffer() = default;
    /// Shows the offer; leave runs however it is closed.
    virtual void Open(int32_t /*followCount*/, const std::string& /*friendName*/, int32_t /*friendRank*/,
                      std::function<void()> leave) {
        leave();
    }
};

/// nullptr restores the default; the offer must outlive its registration.
inline void SetFollowOffer(FollowOffer* offer) { SeamRegistration<FollowOffer>::Set(offer); }
inline FollowOffer& GetFollowOffer() { return SeamRegistration<FollowOffer>::Get(); }
