#pragma once
// A boss part's danger gauge, whose display object the gauge's set-up makes.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

class BossChildGauge final : public engine::Component {
public:
    /// The gauge display; none until the gauge is set up.
    engine::Object* GaugeUI() const { return gaugeUI_.Get(); }

private:
    engine::Ref<engine::Object> gaugeUI_;
};
