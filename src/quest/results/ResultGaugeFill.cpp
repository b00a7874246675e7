/*
 * Runs a results gauge up through the gained steps as a coroutine and swaps the step's label by
 * script. FillResultGauge takes its course by value, so the counter and callbacks live in the
 * routine across frames. PopupResultLabel keeps its state in two refs owned by the holder, so its
 * callback must check the holder before touching them.
 */
#include "quest/results/ResultGaugeFill.h"

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/results/QuestResult.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

float ResultGaugeStep() { return TimeUtil::AnimationTimestep() * QuestResult::GaugeFillPerSecond; }

void ShowResultGaugeFill(const engine::Ref<engine::Image>& gauge, float fill) {
    if (engine::Image* image = gauge.Get()) image->SetFillAmount(fill);
}

}  // namespace

engine::Routine FillResultGauge(ResultGaugeCourse course) {
    float fill = course.gauge ? course.gauge->FillAmount() : 0;
    for (bool first = true;; first = false) {
        // The first pass never counts a step, so a gauge that is already full at the start is
        // shown for one frame before it moves on.
        if (!first && fill >= 1.0f) {
            ++course.shown;
            if (course.setShown) course.setShown(course.shown);
            fill = course.shown < course.top ? 0.0f : 1.0f;
            ShowResultGaugeFill(course.gauge, fill);
            if (course.stepUp) course.stepUp();
        }
        // Tested after the step handling, so the last step gained leaves the fill at 0 for the
        // loop below. With shown 2, reached 4, top 10 and final rate 0.3 the gauge fills twice,
        // then climbs from 0 to 0.3. At the top step the fill is 1 and the loop below has nothing
        // to do.
        if (course.shown >= course.reached || course.shown >= course.top) break;
        fill = std::min(1.0f, fill + ResultGaugeStep());
        ShowResultGaugeFill(course.gauge, fill);
        co_await engine::NextFrame{};
    }
    const float target = std::min(1.0f, course.finalRate);
    while (fill < target) {
        fill = std::min(target, fill + ResultGaugeStep());
        ShowResultGaugeFill(course.gauge, fill);
        co_await engine::NextFrame{};
    }
}

void PopupResultLabel(const char* script, engine::Object* owner, const engine::Component& holder,
                      engine::Ref<engine::Object>& in, engine::Ref<engine::Object>& loop) {
    if (!owner) return engine::Log(engine::LogLevel::Warning, std::string("quest result: no owner for the label ") + script);
    engine::Runtime& runtime = holder.GetRuntime();
    if (in || loop) {
        for (engine::Ref<engine::Object>* label : {&in, &loop}) {
            if (engine::Object* object = label->Get()) runtime.Destroy(*object);
            *label = nullptr;
        }
        TvActionScript::PlayAndEndDelete(script, "OUT", {}, owner);
    }
    // The IN player hands over to LOOP only while it is still the label shown.
    auto player = std::make_shared<engine::Object*>(nullptr);
    const engine::Ref<const engine::Component> guard(&holder);
    const engine::Ref<engine::Object> ownerRef(owner);
    in = TvActionScript::PlayAndEndDelete(
        script, "IN",
        [player, guard, ownerRef, script, inSlot = &in, loopSlot = &loop] {
            // The guard comes first because both slots point into the holder. The comparison fails
            // when a newer label has taken the slot.
            if (!guard || !ownerRef || inSlot->Get() != *player) return;
            *loopSlot = TvActionScript::CreatePlayObject(script, "LOOP", {}, ownerRef.Get());
        },
        owner);
    *player = in.Get();
}
