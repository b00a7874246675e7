#pragma once
// The wait of a tutorial script for the player, which the tutorial's script commands own. Until
// they register themselves at start-up, no script waits.

#include "state/SeamRegistration.h"

class TutorialWait {
public:
    virtual ~TutorialWait() = default;
    /// Clears the waiting flag of the tutorial script player in the scene, when there is one.
    virtual void Release() {}
    /// Ends the tutorial's pause of the battle: battle time runs again, its highlights and hidden drops
    /// come back, the back-tap area takes taps and the waiting flag is cleared.
    virtual void PauseEnd() {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetTutorialWait(TutorialWait* wait) { SeamRegistration<TutorialWait>::Set(wait); }
inline TutorialWait& GetTutorialWait() { return SeamRegistration<TutorialWait>::Get(); }
