#pragma once
// Samples the pointer once a frame and logs the keys of the formation panels it passed over.

#include "battle/party/PanelInputOrder.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>

class FormationPanelTouchController final : public engine::Component {
public:
    /// Off: every frame logs as if the pointer were up.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    int ExecutionOrder() const override { return panel_input_order::TouchController; }

protected:
    void Update() override;

private:
    bool interactable_ = true;
    /// The sample of the previous frame; none while the pointer was up.
    std::optional<engine::Vector2> previousTouchPosition_;
};
