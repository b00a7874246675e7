#pragma once
// Destroys its object after a time on the animation clock, fading the object out first when asked.

#include "script/TvBehaviour.h"

/// The count-down halts while the behaviour is disabled (a paused battle character). Each Setup
/// starts a count-down of its own; the first to end destroys the object.
class SelfFadeDestroy final : public TvBehaviour {
public:
    /// Seconds of the alpha fade to 0, and of the whole wait after the fade has started.
    static constexpr float FadeTime = 0.5f;
    static constexpr float FadeWait = 0.6f;

    /// time: animation seconds before the object goes (or starts fading); started under the tag "NoName".
    void Setup(float time, bool fade);

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine DestroyAfter(float time, bool fade);
};
