#pragma once
// The mover of one sparkle that flows in an arc from the first world symbol to the last.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

/// Ends from "sym001" (50 lower) to "sym100"; it stays where it is while either symbol is missing.
class SymbolToSymbolPos final : public engine::Component {
public:
    engine::Vector3 a;
    engine::Vector3 b;
    float t = 0;
    float Duration = 1.5f;
    /// Arc height factor: the top of the arc lies A / 4 above the chord.
    float A = 170;

protected:
    void Start() override { Restart(); }
    void Update() override;

private:
    /// A new random duration and start time, the sparkle's faint alpha and its scale.
    void Restart();

    engine::Ref<engine::Object> first_;
    engine::Ref<engine::Object> last_;
};
