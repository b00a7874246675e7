#pragma once
// The tracing of a path over the formation panels: switched on and off by the battle view.

#include "engine/Component.h"

class FormationPanelTraceController final : public engine::Component {
public:
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    /// Drops the path traced so far.
    void Clear() {}

private:
    bool interactable_ = false;
};
