#pragma once
// The automatic panel driver the battle view attaches to its own object.

#include "engine/Component.h"

class AutoPanelAction final : public engine::Component {
public:
    static constexpr const char* PreferenceKey = "AutoButtle";

    /// Whether the driver plays the panels by itself.
    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    bool on_ = false;
};
