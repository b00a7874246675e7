#pragma once
// What the gacha scene hands to the character-scene popup. Until that popup registers its opener,
// nothing opens.

#include "state/SeamRegistration.h"

#include <memory>

class TemporaryGacha;

class GachaDraws {
public:
    virtual ~GachaDraws() = default;
    /// The character-scene popup of the group's main gacha; the default opens none.
    virtual void OpenCharaScene(const std::shared_ptr<const TemporaryGacha>& /*mainGacha*/) {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetGachaDraws(GachaDraws* draws) { SeamRegistration<GachaDraws>::Set(draws); }
inline GachaDraws& GetGachaDraws() { return SeamRegistration<GachaDraws>::Get(); }
