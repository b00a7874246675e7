#pragma once
// The removal shared by a boss's gauges: the view fades out, then goes.

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}
class TvBehaviour;

struct BossGaugeRemoval {
    static constexpr float FadeTime = 0.3f;

    /// Fades the view to alpha 0 over FadeTime, waits as long on the owner's clock and destroys it;
    /// a view already gone is skipped. The owner runs the routine and outlives it.
    static engine::Routine FadeOutDestroy(TvBehaviour& owner, engine::Ref<engine::Object> view);
};
