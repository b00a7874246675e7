#pragma once
// A spinning decoration: a random start angle, then a fixed turn about the depth axis every frame.

#include "engine/Component.h"

class LoopRotate final : public engine::Component {
public:
    /// AddAngle degrees every 30 frames.
    void Setup(float AddAngle) { m_Add = AddAngle / 30; }
    float Add() const { return m_Add; }

protected:
    void Start() override;
    void Update() override;

private:
    void Turn(float degrees);

    float m_Add = 0;
};
