#pragma once
// The full-screen fade as the scene switcher sees it: hidden whenever a scene is destroyed. The
// widgets' fade manager registers itself while it lives; until then there is no fade to hide.

#include "state/SeamRegistration.h"

class ScreenFade {
public:
    virtual ~ScreenFade() = default;
    /// Hides the fade image at once; a running fade tween is left to itself.
    virtual void Cleanup() {}
};

/// nullptr restores the default; the fade must outlive its registration.
inline void SetScreenFade(ScreenFade* fade) { SeamRegistration<ScreenFade>::Set(fade); }
inline ScreenFade& GetScreenFade() { return SeamRegistration<ScreenFade>::Get(); }
