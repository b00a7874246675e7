#pragma once
// A fade of the boss body's material: after each frame's work its "_FIX" value goes linearly from a
// start to an end over a duration of animation time, then stays at the end and the fade removes
// itself. Several fades may run at once, each writing the value.

#include "engine/Component.h"

#include <string>

class BossMaterialEffect final : public engine::Component {
public:
    /// Sets the material's "_EndColor" to white, or black for "black", at once.
    void Setup(float start, float end, float duration, const std::string& color);

protected:
    void LateUpdate() override;

private:
    float start_ = 0;
    float end_ = 0.3f;
    float time_ = 0;
    float duration_ = 1;
};
