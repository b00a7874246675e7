#pragma once
// A combatant's stun: where its effects sit and the motions that open and close it. The stun's own steps
// are not built yet; a stunned combatant is one whose status says so.

#include "engine/Math.h"
#include "script/TvBehaviour.h"

#include <string>

class StunCondition final : public TvBehaviour {
public:
    /// Played on the body when the stun ends; empty for none.
    std::string EndMotion;
    /// Played when the stun takes hold; empty for none.
    std::string StartMotion;
    /// Local position of the stun effects (the body's head-effect position).
    engine::Vector3 EffectPosition{};

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};
