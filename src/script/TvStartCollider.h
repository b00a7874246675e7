#pragma once
// A trigger area that makes enemies targetable once they walk into it.

#include "engine/Component.h"
#include "engine/TriggerHandler.h"

/// Needs a trigger collider on its object. Only entering counts; staying and leaving change nothing.
class TvStartCollider final : public engine::Component, public engine::TriggerHandler {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
