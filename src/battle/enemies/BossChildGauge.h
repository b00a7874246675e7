#pragma once
// A boss's danger gauge: counts down the damage the boss's current mode still needs, with its digits.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}
class TemporaryBattleBoss;

/// Added to the boss body, which carries the boss's BossData.
class BossChildGauge final : public TvBehaviour {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/Danger/Danger.prefab";
    static constexpr const char* RootPath = "CanvasUI/RootBossGauge";
    static constexpr int32_t DefaultValueMax = 1000;
    static constexpr float GaugeNumX = 100;
    static constexpr float GaugeNumY = -25;
    static constexpr float GaugeInterval = 9;
    static constexpr float GaugeSize = 1.3f;

    /// Builds the gauge view named name at the body's skeleton slot plus the offset. Its maximum is the
    /// boss mode's condition value when that is a whole number, else DefaultValueMax; valueMax is not
    /// used. Without the template or the gauge root nothing is shown, logged.
    void Setup(const std::string& name, int32_t valueMax, const std::string& slotName, float offsetX, float offsetY);
    /// Fades the view out and removes it, its value frozen at what it shows now; once only.
    void DestroyUI();

    /// The gauge display; none until the gauge is set up and once it is gone.
    engine::Object* GaugeUI() const { return gaugeUI_.Get(); }
    int32_t ValueMax() const { return valueMax_; }
    bool IsDestroying() const { return destory_; }
    /// What the gauge shows: the frozen value once removal began, else the maximum less the mode damage.
    int32_t Value() const;

protected:
    void TvStart() override {}
    /// Removes the behaviour once its view is gone.
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    const TemporaryBattleBoss* Boss() const;
    int32_t LiveValue() const;
    /// The maximum from the mode's condition value.
    int32_t ModeValueMax() const;

    engine::Ref<engine::Object> gaugeUI_;
    bool destory_ = false;
    int32_t valueMax_ = 0;
    int32_t prevDamage_ = 0;
};
