#pragma once
// The boss held at 1 HP by its death prevention: once its deaths are no longer locked, the input goes
// off, the boss's panel hazards clear, its gauge goes out and the controller takes over.

#include "engine/Component.h"

class BossApparentDeath final : public engine::Component {
public:
    static constexpr const char* PrismTouchAreaName = "PrismGaugeTouchArea";
    static constexpr const char* MemberTapAreasName = "FormationTapDetectionAreas";
    static constexpr const char* GaugePlayerName = "BossUIAction";
    static constexpr const char* GaugeOutSection = "OUT";

protected:
    void Update() override;
};
