#pragma once
// The field zone the auto battle aims into: an enemy that has walked into it becomes an auto target for
// the rest of its life.

#include "engine/Component.h"
#include "engine/TriggerHandler.h"

class CheckAutoTarget final : public engine::Component, public engine::TriggerHandler {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
