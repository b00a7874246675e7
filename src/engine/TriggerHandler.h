#pragma once
// What a component implements to hear of trigger contacts between its object's colliders and others.

namespace engine {

class Collider2D;

/// Called once a frame in the Late phase, after the late per-frame steps, with the other object's
/// collider. Disabled components hear them too, so that a contact can switch a component on. A
/// collider that is disabled, deactivated or destroyed ends its contacts at once, with Exit.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
