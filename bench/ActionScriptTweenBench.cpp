// A battle frame in which 50 characters each start a move, a scale and a colour tween from their
// script lines while 200 other tweens run. The counter frame_share is that frame's time as a share of
// the 33 ms frame at 30 frames a second; the characters' tweens are stopped and their sections started
// again outside the timing.

#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int Characters = 50;
constexpr int RunningTweens = 200;

constexpr const char* StartSection =
    "[ACT]\n"
    "0 self moveTo easeOutQuad 120 0 0.5\n"
    "0 self scaleTo easeOutQuad 1.5 1.5 0.5\n"
    "0 self colorTo 1 0.2 0.2 0.5\n";

void TweenStartFrame(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
    engine::TextAsset text;
    text.bytes = StartSection;
    cache.Load("Bench", &text);

    std::vector<TvActionScript*> players;
    for (int i = 0; i < Characters; ++i) {
        engine::Object& character = runtime.CreateObject("Character");
        character.CreateChild("Body").AddComponent<engine::Image>();
        auto& player = character.AddComponent<TvActionScript>();
        player.Setup("Bench", nullptr);
        players.push_back(&player);
    }
    engine::TweenSettings endless;
    endless.duration = 1e6f;
    for (int i = 0; i < RunningTweens; ++i) {
        engine::Object& other = runtime.CreateObject("Other");
        engine::Ref<engine::Object> moved(other);
        runtime.Tweens().Value(other, engine::Vector3{}, engine::Vector3{100, 0, 0}, endless, [moved](engine::Vector3 at) {
            if (engine::Object* object = moved.Get()) object->SetLocalPosition(at);
        });
    }

    std::chrono::duration<double> stepping{};
    for (auto _ : state) {
        for (TvActionScript* player : players) {
            runtime.Tweens().Stop(player->GetObject());
            player->LoadAction("ACT");
        }
        const auto started = std::chrono::steady_clock::now();
        runtime.Step();
        stepping += std::chrono::steady_clock::now() - started;
    }
    const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
    state.counters["frame_share"] = stepping.count() / static_cast<double>(state.iterations()) / frame;
    state.counters["tweens"] = static_cast<double>(runtime.Tweens().Count());
}
BENCHMARK(TweenStartFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
