#pragma once
// The scenario engine's answer to the shell's question whether a story view is present.

#include "shell/StoryViewPresence.h"

/// Registered at start-up; stateless.
class AvgPresence final : public StoryViewPresence {
public:
    /// An Avg view exists in the current runtime.
    bool StoryViewPresent() const override;
};
