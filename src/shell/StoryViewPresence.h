#pragma once
// Whether a story scene's view exists: the sound service then uses the story sheets, and back-key
// popups stay away. Until the scenario engine registers its answer at start-up, the default answers no.

#include "state/SeamRegistration.h"

class StoryViewPresence {
public:
    virtual ~StoryViewPresence() = default;
    virtual bool StoryViewPresent() const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetStoryViewPresence(const StoryViewPresence* presence) {
    SeamRegistration<const StoryViewPresence>::Set(presence);
}
inline const StoryViewPresence& GetStoryViewPresence() { return SeamRegistration<const StoryViewPresence>::Get(); }
