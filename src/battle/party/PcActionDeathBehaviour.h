#pragma once
// A party member's death: the member stops, flashes red, shakes, calls out, fades and goes to the sub
// member position; outside the first tutorial battle it is swapped out, in it it comes back with full
// HP and a while without damage. The member's state is Dying while it carries this behaviour.

#include "engine/Routine.h"
#include "script/TvBehaviour.h"

class PcActionDeathBehaviour final : public TvBehaviour {
public:
    static constexpr const char* ReviveScript = "Battle_resurrection";
    static constexpr const char* ReviveSection = "RESURRECTION";
    static constexpr const char* ReviveSe = "se_btl_resurrection";
    static constexpr float FadeOutTime = 0.35f;
    static constexpr float FadeInTime = 0.5f;
    static constexpr float NoDamageTime = 3;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    void StopEverything();
    engine::Routine Death();
    void Revive();
    void RemoveSelf();
};
