#pragma once
// What the gacha scene hands to the draw's presentation and to the character-scene popup.
// Until those screens register theirs, nothing opens and an applied draw only gives the scene its input
// back.

#include "state/SeamRegistration.h"

#include <memory>
#include <vector>

class PlayGacha;
class TemporaryGacha;
class TemporaryReward;

class GachaDraws {
public:
    virtual ~GachaDraws() = default;
    /// The rewards of an applied draw in reveal order; the presentation ends with PlayGacha::GachaClear.
    /// The default ends it at once.
    virtual void Present(PlayGacha& draw, std::vector<std::shared_ptr<TemporaryReward>> rewards);
    /// The character-scene popup of the group's main gacha; the default opens none.
    virtual void OpenCharaScene(const std::shared_ptr<const TemporaryGacha>& /*mainGacha*/) {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetGachaDraws(GachaDraws* draws) { SeamRegistration<GachaDraws>::Set(draws); }
inline GachaDraws& GetGachaDraws() { return SeamRegistration<GachaDraws>::Get(); }
