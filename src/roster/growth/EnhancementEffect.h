#pragma once
// The behaviour of the enhancement's result effect object: brings the material scene up to date,
// shows the outcome's banner with its sound, then the notices of what rose, paced by the object's
// animator.

#include "engine/Component.h"

class EnhancementEffect final : public engine::Component {
public:
    static constexpr const char* ClassName = "EnhancementEffect";
};
