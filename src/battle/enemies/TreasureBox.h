#pragma once
// A treasure box on the field, a child of the scene object "gimmick_middle".

#include "engine/Component.h"

namespace engine {
class Object;
}

class TreasureBox final : public engine::Component {
public:
    /// The box's HP gauge; none, the box has no gauge yet.
    engine::Object* HpGauge() const { return nullptr; }
};
