#pragma once
// The opening tutorial as the download popup asks about it. Until the tutorial registers itself at
// start-up, it never plays.

#include "state/SeamRegistration.h"

class OpeningTutorial {
public:
    virtual ~OpeningTutorial() = default;
    /// Whether the opening tutorial is to be played or playing.
    virtual bool IsPlayTutorial() const { return false; }
    /// Starts the opening tutorial.
    virtual void PlayTutorial() {}
};

/// nullptr restores the default; the tutorial must outlive its registration.
inline void SetOpeningTutorial(OpeningTutorial* tutorial) { SeamRegistration<OpeningTutorial>::Set(tutorial); }
inline OpeningTutorial& GetOpeningTutorial() { return SeamRegistration<OpeningTutorial>::Get(); }
