#pragma once
// The skip button over a draw's presentation. The presentation switches the scene's main camera off
// during its opening, so the button brings a camera of its own and lends it to the overlay canvases
// and the touch effects while it lives.

#include "shell/ViewBase.h"

class GachaSkipButton final : public ViewBase {
public:
    static constexpr const char* CameraName = "Camera";
    static constexpr const char* ButtonName = "Button";
    static constexpr const char* AdjustmentCanvasName = "SystemAdjustmentCanvas";
    static constexpr const char* OutSideTileCanvasName = "OutSideTileCanvas";

    /// Gives "SystemAdjustmentCanvas" and the touch effects back to an active "MainCamera"; nothing
    /// while the main camera is off.
    void Clean();
    /// For the template's animation events; stores nothing.
    void SetInteractive(bool /*interactive*/) {}

protected:
    void Start() override;

private:
    /// Once: the button takes no second press.
    void OnPress();
};
