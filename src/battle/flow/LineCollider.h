#pragma once
// A stop line, one of the trigger areas "Line100" to "Line600": an enemy whose action id names the
// line holds the front while it touches it.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TriggerHandler.h"

#include <optional>
#include <string_view>

class FrontLineCollider;

class LineCollider final : public engine::Component, public engine::TriggerHandler {
public:
    /// The action id ("LineColliderEnum") a line of that name stops; none for another name.
    static std::optional<int> ActionIdOf(std::string_view lineName);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    /// The enemy object of the collider when its action id names this line and it can hold the front.
    engine::Object* StoppingEnemy(engine::Collider2D& other) const;
    FrontLineCollider* FrontLine();

    engine::Ref<FrontLineCollider> frontLine_;
};
