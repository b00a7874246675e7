#pragma once
// The scenario engine's answer to the shell's question whether a story view is present.

#include "shell/StoryViewPresence.h"

class Avg;

/// Registered at start-up; stateless itself: the views it knows are the runtime's.
class AvgPresence final : public StoryViewPresence {
public:
    /// An Avg view on an active object exists in the current runtime.
    bool StoryViewPresent() const override;
    /// Called by every Avg view's set-up, so that the question is answered without a search of the
    /// scene (it is asked whenever a voice starts). Main thread only.
    static void Add(Avg& view);
};
