#pragma once
// A boss's action display with its gauge.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

class BossActionView final : public engine::Component {
public:
    /// The gauge object; none until the display is built.
    engine::Object* Gauge() const { return gauge_.Get(); }

private:
    engine::Ref<engine::Object> gauge_;
};
