#pragma once
// What the gacha scene hands to the draw's answer and to the odds and character-scene popups. Until
// those screens register theirs, nothing opens and a draw's answer only gives the scene its input back.

#include "state/SeamRegistration.h"

#include <memory>

class NetworkIndicator;
class PlayGacha;
class TemporaryGacha;

class GachaDraws {
public:
    virtual ~GachaDraws() = default;
    /// A successful "gacha/start"; the default releases the scene's input blocker.
    virtual void OnGachaSuccess(PlayGacha& draw, NetworkIndicator& answer);
    /// The odds popup and the character-scene popup of the group's main gacha; the defaults open none.
    virtual void OpenProbability(const std::shared_ptr<const TemporaryGacha>& /*mainGacha*/) {}
    virtual void OpenCharaScene(const std::shared_ptr<const TemporaryGacha>& /*mainGacha*/) {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetGachaDraws(GachaDraws* draws) { SeamRegistration<GachaDraws>::Set(draws); }
inline GachaDraws& GetGachaDraws() { return SeamRegistration<GachaDraws>::Get(); }
