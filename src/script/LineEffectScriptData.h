#pragma once
// The settings of a player's line-effect words: how the line of effects between two points is laid.

#include "engine/Math.h"

#include <string>

struct LineEffectScriptData {
    static constexpr const char* Name = "LineEffect";

    float MoveSpeed = 300;
    float CreateSpan = 1;
    float LifeTime = 1;
    engine::Vector3 RandomPos;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    engine::Vector3 Scale = engine::Vector3::One();
    std::string Material = "NormalAdd";
    bool Loop = false;
    bool CreateEffect = false;

    /// Back to the values above.
    void Clear() { *this = LineEffectScriptData{}; }
};
