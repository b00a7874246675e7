#pragma once
// The map character's walk along the route from the previous quest group's point to the chosen one,
// before a battle: "walk" while it moves, "wait" when it has arrived.

#include "engine/Component.h"
#include "engine/Routine.h"

/// Main thread only. Lives on the scene object "MiniChara" for one walk and destroys itself at its
/// end, which is how the caller learns that the walk is over.
class EpisodeCharaAnabasis final : public engine::Component {
public:
    /// Seconds of the shadow's fade in and out.
    static constexpr float ShadowFadeTime = 0.03f;
    /// Seconds between asking for the path and starting to move along it.
    static constexpr float StartDelay = 0.3f;

    /// Adds the walk to the scene object "MiniChara"; nullptr (logged) when there is none, and the
    /// caller goes on. The walk starts on the component's first frame.
    static EpisodeCharaAnabasis* Create();
    static bool IsCreate() { return true; }

protected:
    void Start() override;

private:
    engine::Routine Walk();
};
