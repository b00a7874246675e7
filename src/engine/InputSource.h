#pragma once
// Where the input state gets its raw events: a device backend, or a script in tests.

#include "engine/InputEvent.h"

#include <vector>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once a frame in the input phase: appends, in order, what happened since the last call.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
