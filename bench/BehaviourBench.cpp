// One frame of 2,000 behaviours with three routine groups each: one waiting on the animation clock,
// one handing over to a child routine, one going on every frame. The counter frame_share is the
// frame's time as a share of the 33 ms frame at 30 frames a second.

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/TvBehaviour.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int Behaviours = 2000;

class Busy final : public TvBehaviour {
public:
    int steps = 0;

protected:
    void TvStart() override {
        StartRootEnumerator(Waiting(), "wait");
        StartRootEnumerator(Handing(), "child");
        StartRootEnumerator(Going(), "frame");
    }
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Waiting() {
        for (;;) co_await Wait(0.5f);
    }
    engine::Routine Handing() {
        for (;;) co_await StartChildEnumerator(Child(), "step");
    }
    engine::Routine Child() {
        for (int frame = 0; frame < 4; ++frame) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
    engine::Routine Going() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
};

void OneFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::Object& root = runtime.CreateObject("Battle");
    for (int i = 0; i < Behaviours; ++i) root.CreateChild("Actor").AddComponent<Busy>();
    runtime.Step(2);  // started, and every group running
    std::chrono::duration<double> stepping{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        runtime.Step();
        stepping += std::chrono::steady_clock::now() - started;
    }
    const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
    state.counters["frame_share"] = stepping.count() / static_cast<double>(state.iterations()) / frame;
}
BENCHMARK(OneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
