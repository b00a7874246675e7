#pragma once
// The battle's automatic-play button: hands panel tracing to the automatic panel driver and back.

#include "shell/ButtonExtra.h"

class AutoPanelAction;

/// Main thread only. The button's own click runs On.
class AutoUI final : public ButtonExtra {
public:
    static constexpr const char* OnSprite = "Download/UiScene/Pack_Battle/AutoButtonOn.png";
    static constexpr const char* OffSprite = "Download/UiScene/Pack_Battle/AutoButtonOff.png";

    /// Flips the driver on the object "Battle", shows the new state and stores it as "AutoButtle";
    /// nothing without the driver.
    void On();

protected:
    /// Shows and stores the driver's state; keeps the template's sprite while there is no driver yet.
    void Start() override;

private:
    AutoPanelAction* Driver() const;
    void Show(bool on);
};
