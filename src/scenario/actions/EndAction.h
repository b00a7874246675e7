#pragma once
// The end of a story scene: "<end=" sets the hub's exit flag; the runner ends the scene on its next
// frame step.

#include "engine/Component.h"

#include <string>

/// On the scenario view's root. Main thread only.
class EndAction : public engine::Component {
public:
    /// Whatever follows the prefix ends the scene; the piece without "<end=" and ">" becomes the
    /// hub's ExitMesssage, which nothing reads.
    void DoAction(const std::string& cmdMessage);
};
