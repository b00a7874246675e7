// The section runner per frame: 50 players each walking a section of 200 lines due over 10 seconds,
// their events run by the scheduler. The counter frame_share is a frame's time as a share of the 33 ms
// frame at 30 frames a second; the sections start again once they have ended, outside the timing.

#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int Players = 50;
constexpr int Lines = 200;
constexpr float SectionSeconds = 10;

/// Lines of the words a battle section uses most, spread evenly over the section.
std::string Section() {
    static const char* const words[] = {"motion attack", "pos world 10 20", "moveTo easeOutQuad world -120 0 0.5",
                                        "play_se se_battle_hit", "hit effect_only e00001 0 0 1 1", "scale 1 1"};
    std::string text = "[SETUP]\n0 self visible false\n[ACT]\n";
    for (int line = 0; line < Lines; ++line)
        text += std::to_string(SectionSeconds * static_cast<float>(line) / Lines) + " self " + words[line % 6] + "\n";
    return text;
}

void SectionFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
    engine::TextAsset text;
    text.bytes = Section();
    cache.Load("Bench", &text);
    std::vector<TvActionScript*> players;
    for (int i = 0; i < Players; ++i) {
        auto& player = runtime.CreateObject("Player").AddComponent<TvActionScript>();
        player.Setup("Bench", nullptr);
        player.LoadAction("ACT");
        players.push_back(&player);
    }
    std::chrono::duration<double> stepping{};
    for (auto _ : state) {
        if (players.front()->IsEnd())
            for (TvActionScript* player : players) player->LoadAction("ACT");
        const auto started = std::chrono::steady_clock::now();
        runtime.Step();
        stepping += std::chrono::steady_clock::now() - started;
    }
    const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
    state.counters["frame_share"] = stepping.count() / static_cast<double>(state.iterations()) / frame;
}
BENCHMARK(SectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
