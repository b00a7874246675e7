#pragma once
// A boss's freeze of one formation panel: the panel is hidden and untraceable until its time runs out
// or the boss clears it, then it thaws with an effect and shows again when the effect ends.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Object;
}

class PanelDisable final : public engine::Component {
public:
    static constexpr const char* BreakSe = "se_btl_panel_break";
    static constexpr const char* RepopSe = "se_btl_panel_repop";

    void Setup(int32_t panelNo, float seconds);
    /// Thaws at once, without the sound.
    void PanelClear() { Thaw(false); }
    float MaxTime() const { return maxTime_; }
    int32_t PanelNo() const { return panelNo_; }

protected:
    /// Thaws in the first frame past its time.
    void Update() override;

private:
    void Thaw(bool withSound);

    float maxTime_ = 0;
    int32_t panelNo_ = 0;
    float time_ = 0;
    engine::Ref<engine::Object> target_;
    bool thawed_ = false;
};
