#pragma once
// The screen, the input state and the event system of one runtime.

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace engine {

class Runtime;

/// One per runtime: `runtime.Service<InputServices>()`. Making it adds the input poll and then the
/// event system to the input phase's hooks, so make it outside the input phase's hooks (at start-up,
/// or when a test installs its input source).
class InputServices {
public:
    explicit InputServices(Runtime& runtime) : input_(runtime), eventSystem_(runtime, input_) {}
    InputServices(const InputServices&) = delete;
    InputServices& operator=(const InputServices&) = delete;

    Screen& GetScreen() { return screen_; }
    Input& GetInput() { return input_; }
    EventSystem& GetEventSystem() { return eventSystem_; }

private:
    Screen screen_;
    Input input_;
    EventSystem eventSystem_;
};

}  // namespace engine
