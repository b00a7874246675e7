#pragma once
// What the gacha scene hands to the draw's presentation.
// Until that screen registers its own, an applied draw only gives the scene its input back.

#include "state/SeamRegistration.h"

#include <memory>
#include <vector>

class PlayGacha;
class TemporaryReward;

class GachaDraws {
public:
    virtual ~GachaDraws() = default;
    /// The rewards of an applied draw in reveal order; the presentation ends with PlayGacha::GachaClear.
    /// The default ends it at once.
    virtual void Present(PlayGacha& draw, std::vector<std::shared_ptr<TemporaryReward>> rewards);
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetGachaDraws(GachaDraws* draws) { SeamRegistration<GachaDraws>::Set(draws); }
inline GachaDraws& GetGachaDraws() { return SeamRegistration<GachaDraws>::Get(); }
