#pragma once
// The map character's walk to a symbol: carried by an empty holder object that the map puts under the
// symbol; destroying the holder stops the walk where the character is.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

namespace engine {
class Object;
}

/// The character appears a short way before the symbol and walks the rest, fading in. Main thread only.
class ChangeCurrentSymbol final : public TvBehaviour {
public:
    /// Frames between the start and the walk.
    static constexpr int StartFrames = 5;
    /// The walk covers this last stretch before the symbol, in this many seconds.
    static constexpr float WalkDistance = 300;
    static constexpr float WalkTime = 1.2f;
    /// Seconds of the character's fade-in as the walk starts.
    static constexpr float FadeInTime = 0.45f;
    /// Frames the outlines stay off while the character fades in.
    static constexpr int OutlineOffFrames = 30;
    /// The character stops this far above the bottom of the symbol's icon.
    static constexpr float StandLift = 44.8f;

    /// The symbol walked to: the holder's parent from the first frame on.
    engine::Ref<engine::Object> Target;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override;

private:
    engine::Routine Walk();
};
