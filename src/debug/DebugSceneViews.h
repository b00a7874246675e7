#pragma once
// The views of the two developer scenes: ready at once, as the stand-in view. The debug scene's view
// wires its menu button to DebugMenu::OK; the character scene's view lists the motions of "active".

#include "shell/ViewBase.h"

/// The button "MenuButton" below the view calls OK of the DebugMenu on that object.
class DebugSceneView final : public ViewBase {
public:
    static constexpr const char* MenuButtonName = "MenuButton";

protected:
    void Start() override;
};

/// Calls CharacterView_Motion::set with "active" once it starts; a missing list or "active" is logged.
class DebugCharaSceneView final : public ViewBase {
public:
    static constexpr const char* ActiveName = "active";

protected:
    void Start() override;
};
