/*
 * Passes the pointer position to the keystroke log once a frame and keeps it as the start of the
 * next frame's segment.
 */
#include "battle/party/FormationPanelTouchController.h"

#include "battle/party/FormationPanelKeystrokeLog.h"
#include "engine/InputServices.h"
#include "engine/Runtime.h"

void FormationPanelTouchController::Update() {
    engine::Runtime& runtime = GetRuntime();
    const engine::Input& input = runtime.Service<engine::InputServices>().GetInput();
    std::optional<engine::Vector2> current;
    if (input.MouseButtonHeld(0) && interactable_) current = input.MousePosition();
    FormationPanelKeystrokeLog::Add(runtime, current, previousTouchPosition_);
    // Storing the empty sample too keeps a new press from being joined to the place of the last
    // release.
    previousTouchPosition_ = current;
}
