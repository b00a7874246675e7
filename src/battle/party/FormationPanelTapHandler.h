#pragma once
// The tap area of one formation panel, named after the panel's number: a tap on a panel where a member
// stands opens that member's character menu. The class-wide gate takes or refuses taps on every panel.

#include "battle/party/PanelInputOrder.h"
#include "engine/Component.h"

class FormationPanel;

class FormationPanelTapHandler final : public engine::Component {
public:
    static constexpr const char* AreasName = "FormationPanelTapDetectionAreas";

    /// Class-wide: whether a tap on a panel is taken.
    static bool Intaractable() { return intaractable_; }
    static void SetIntaractable(bool interactable) { intaractable_ = interactable; }
    static void Reset() { intaractable_ = true; }

    /// Set by the area's button; read by the next frame step.
    void OnClick() { clicked_ = true; }
    /// The panel whose number is this object's name; nullptr for other names.
    FormationPanel* GetPanel() const;

    bool CheckEveryoneIsStandby() const;
    /// A member stands on the panel and is not stunned.
    bool CheckActivePcExistsOnPanel() const;
    /// The trace controller is enabled and takes traces.
    bool CheckTraceIsEnable() const;
    /// A menu is open while the battle view is enabled.
    bool CheckMenuIsOpened() const;
    /// The last issued trace had more than one panel.
    bool CheckUserIsTraced() const;

    int ExecutionOrder() const override { return panel_input_order::TapHandler; }

protected:
    void SetUp() override;
    void Update() override;

private:
    inline static bool intaractable_ = true;
    bool clicked_ = false;
};
