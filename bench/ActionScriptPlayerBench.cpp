// The section runner per frame: 50 players each walking a section of 200 lines due over 10 seconds,
// their events run by the scheduler; and 200 players each walking a section of 50 lines, half of them
// wait lines of every kind that a battle section holds. The counter frame_share is a frame's time as a
// share of the 33 ms frame at 30 frames a second; the sections start again once they have ended,
// outside the timing.

#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "ui/FadeManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Players = 50;
constexpr int Lines = 200;
constexpr float SectionSeconds = 10;
constexpr int WaitingPlayers = 200;
constexpr int WaitingLines = 50;

/// Lines of the words a battle section uses most, spread evenly over the section.
std::string Section() {
    static const char* const words[] = {"motion attack", "pos world 10 20", "moveTo easeOutQuad world -120 0 0.5",
                                        "play_se se_battle_hit", "hit effect_only e00001 0 0 1 1", "scale 1 1"};
    std::string text = "[SETUP]\n0 self visible false\n[ACT]\n";
    for (int line = 0; line < Lines; ++line)
        text += std::to_string(SectionSeconds * static_cast<float>(line) / Lines) + " self " + words[line % 6] + "\n";
    return text;
}

/// Commands each followed by a wait; the time waits of 0.2 s carry the section over about 2.5 seconds.
std::string WaitingSection() {
    static const char* const commands[] = {"play_se se_battle_hit", "moveTo easeOutQuad world -120 0 0.5",
                                           "pos world 10 20", "motion attack", "scale 1 1"};
    static const char* const waits[] = {"time 0.2", "tween", "time 0.2", "movie",       "time 0.2",
                                        "path_move", "time 0.2", "buff", "time 0.2", "file other",
                                        "time 0.2", "mode_change", "time 0.2", "jump", "time 0.2",
                                        "tutorial", "time 0.2", "boss_encount", "time 0.2", "fade"};
    std::string text = "[ACT]\n";
    for (int line = 0; line < WaitingLines / 2; ++line) {
        text += "0 self " + std::string(commands[line % 5]) + "\n";
        text += "0 self wait " + std::string(waits[line % 20]) + "\n";
    }
    return text;
}

/// Players of the section under the name, on a runtime with its line cache; each has started it.
struct SectionPlayers {
    SectionPlayers(const std::string& section, int count) {
        // The line cache is asked for the bundle's copy first, which the bench has not.
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        engine::TextAsset text;
        text.bytes = section;
        cache.Load("Bench", &text);
        for (int i = 0; i < count; ++i) {
            auto& player = runtime.CreateObject("Player").AddComponent<TvActionScript>();
            player.Setup("Bench", nullptr);
            player.LoadAction("ACT");
            players.push_back(&player);
        }
    }
    /// Steps one frame per iteration; the sections start again, untimed, once the first has ended.
    void Measure(benchmark::State& state) {
        std::chrono::duration<double> stepping{};
        int64_t restarts = 0;
        for (auto _ : state) {
            if (players.front()->IsEnd()) {
                ++restarts;
                for (TvActionScript* player : players) player->LoadAction("ACT");
            }
            const auto started = std::chrono::steady_clock::now();
            runtime.Step();
            stepping += std::chrono::steady_clock::now() - started;
        }
        const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
        state.counters["frame_share"] = stepping.count() / static_cast<double>(state.iterations()) / frame;
        state.counters["frames_per_section"] = static_cast<double>(state.iterations()) / static_cast<double>(restarts + 1);
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    std::vector<TvActionScript*> players;
};

void SectionFrame(benchmark::State& state) {
    SectionPlayers bench(Section(), Players);
    bench.Measure(state);
}
BENCHMARK(SectionFrame)->Unit(benchmark::kMicrosecond);

void WaitingSectionFrame(benchmark::State& state) {
    SectionPlayers bench(WaitingSection(), WaitingPlayers);
    // The scene's fade: without one, each "fade" wait would search the scene for it.
    engine::Object& fade = bench.runtime.CreateObject("FadeManager");
    fade.CreateChild("Image");
    fade.AddComponent<FadeManager>();
    bench.Measure(state);
}
BENCHMARK(WaitingSectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
