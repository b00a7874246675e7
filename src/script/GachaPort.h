#pragma once
// What the gacha effect words of action scripts ask of the draw presentation, which sits above the
// script player. Until the gacha registers its presentation at start-up, no draw is presented.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class GachaPort {
public:
    virtual ~GachaPort() = default;

    /// The presentation's object while a draw is presented; nullptr otherwise. The members below are
    /// asked only while there is one.
    virtual engine::Object* GachaRoot() const { return nullptr; }
    /// The current stage of the draw's opening animation.
    virtual int32_t ChangeAnimNo() const { return 0; }
    /// The numbers of the jewels that change, in order.
    virtual std::vector<int32_t> ChangeNo() const { return {}; }
    /// The top rarity the opening starts from (3 UR, 4 LE).
    virtual int32_t OriginMax() const { return 0; }

    /// "center" shows the stone of the top rarity; "change" changes one stone per entry of ChangeNo,
    /// entry k after k times the seconds.
    virtual void ChangeGachaEffectStone(const std::string& /*step*/, float /*seconds*/) {}
    /// The effect under "Eff_PutIn_01" at jewel number jewel (of root when given) plus z in depth;
    /// nothing without "Eff_PutIn_01".
    virtual void SetEffect(const std::string& /*name*/, int32_t /*jewel*/, float /*scale*/, float /*z*/,
                           engine::Object* /*root*/) {}
    /// The effect directly under the presentation.
    virtual void SetEffectSelf(const std::string& /*name*/, float /*scale*/) {}
    /// Fades every placed effect of the name out over the seconds.
    virtual void FadeOutChangeEffect(const std::string& /*name*/, float /*seconds*/) {}
};

/// nullptr restores the default; the presentation must outlive its registration.
inline void SetGachaPort(GachaPort* gacha) { SeamRegistration<GachaPort>::Set(gacha); }
inline GachaPort& GetGachaPort() { return SeamRegistration<GachaPort>::Get(); }
