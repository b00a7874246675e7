#pragma once
// What the rank gauge and the level gauges of the results popup share: the fill that climbs through
// every step the quest gained, and the label that pops at each step.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace engine {
class Component;
class Image;
class Object;
}  // namespace engine

struct ResultGaugeCourse {
    /// The fill is kept on its own when the image is missing; it starts from the image's fill.
    engine::Ref<engine::Image> gauge;
    /// The step (rank or level) shown at the start, the one reached and the highest there is.
    int32_t shown = 0;
    int32_t reached = 0;
    int32_t top = 0;
    /// The progress within the reached step, where the fill stops.
    float finalRate = 0;
    /// Called with each step as it is reached, before the fill restarts.
    std::function<void(int32_t)> setShown;
    /// Called after the fill has restarted for the step.
    std::function<void()> stepUp;
};

/// One step per frame: the fill gains the animation step times the fill speed, restarts at 0 for each
/// step reached (and stays full at the top step) and ends at the final rate.
engine::Routine FillResultGauge(ResultGaugeCourse course);

/// The label of a step gained, played by the owner: a label still up (in or loop) is destroyed and the
/// script's OUT plays; then IN plays, which gives way to LOOP at its end. in and loop are members of
/// holder and are touched only while holder exists. No label without an owner.
void PopupResultLabel(const char* script, engine::Object* owner, const engine::Component& holder,
                      engine::Ref<engine::Object>& in, engine::Ref<engine::Object>& loop);
