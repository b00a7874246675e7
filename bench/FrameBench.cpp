// The cost of one frame: 10,000 objects with a per-frame component and 1,000 running tweens.

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one scene of drifting objects under a single root, a tenth of them also moved by endless
// tweens, then times nothing but the runtime's steps over it.
class Drifter final : public engine::Component {
protected:
    void Update() override {
        engine::Object& object = GetObject();
        object.SetLocalPosition(object.LocalPosition() + engine::Vector3{GetRuntime().DeltaTime(), 0, 0});
    }
};

void OneFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::Object& root = runtime.CreateObject("Root");
    std::vector<engine::Object*> objects;
    for (int i = 0; i < 10000; ++i) {
        engine::Object& object = root.CreateChild("Object");
        object.AddComponent<Drifter>();
        objects.push_back(&object);
    }
    // A looping tween does not finish, so the load stays the same however many iterations run.
    engine::TweenSettings looping;
    looping.loop = engine::TweenLoop::PingPong;
    for (int i = 0; i < 1000; ++i) {
        // Every tenth object, from 0 to 9990 at i = 999; these have their position written by both
        // the tween and their Drifter.
        engine::Object* target = objects[i * 10];
        runtime.Tweens().Value(*target, engine::Vector3{}, engine::Vector3{100, 50, 0}, looping,
                               [target](engine::Vector3 v) { target->SetLocalPosition(v); });
    }
    // One step outside the timed loop keeps first-frame work out of the measurement.
    runtime.Step();
    for (auto _ : state) runtime.Step();
    // Read after the loop, so it shows how many tweens were still there at the end.
    state.counters["tweens"] = static_cast<double>(runtime.Tweens().Count());
}
BENCHMARK(OneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
