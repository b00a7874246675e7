// The battle status overlay of "--debug-battle None" over the sample battle in the whole client,
// headless with the null renderer, against the development server as the client road tests run it:
// the server's fighter with the sample quest in progress, taken up at login by a new client (seeded)
// and played on automatic at speed 1. Each benchmark fights the battle afresh from its start up to its
// moment and measures its frames: the largest wave from the frame its enemies all stand until the
// field is empty, and the boss from the frame it meets the party until the clear; each at most ten
// seconds of frames. With the overlay (overlay 1), its own per-frame step is switched off and its
// rebuild is called and timed before each frame, so that the rebuild's cost stands apart; the frame
// then also carries the boss's lane markers and the destruction of the last frame's labels. Counters,
// each as a share of the 33 ms frame at 30 frames a second: the battle frame's logic with the rebuild
// (frame_share, the runtime's step less its render phase), the rebuild alone (overlay_share and its
// worst, overlay_worst_share), the labels built on average, and with the overlay its frame over the
// frame of the same moment without it (growth, measured first). The time column is the mean frame.

#include "BattleBenchRoad.h"

#include "debug/BattleDebugParam.h"
#include "debug/DebugBattle.h"
#include "engine/FramePhase.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

enum class OverlayMoment { LargestWave = 0, Boss = 1 };

/// Frames measured at most: ten seconds at 30 frames a second.
constexpr int OverlayFrameWindow = 300;

/// The mean frame share without the overlay, by moment, for the overlay's growth.
std::map<int, double>& BareFrameShares() {
    static std::map<int, double> shares;
    return shares;
}

class OverlayRoad final : public BattleBenchRoad<OverlayRoad> {
public:
    /// A new client, with the overlay or without, takes the sample quest in progress from its start at
    /// speed 1 with automatic play on; false when that failed.
    bool Enter(bool overlay) {
        if (overlay) debugBattle = "None";
        else debugBattle.reset();
        return BattleBenchRoad::Enter(1);
    }
    /// Steps the battle as it plays up to the moment: its largest wave standing whole, or the boss met.
    bool Reach(OverlayMoment moment) { return BattleBenchRoad::Reach(moment == OverlayMoment::Boss); }
    static bool Holds(OverlayMoment moment) { return BattleBenchRoad::Holds(moment == OverlayMoment::Boss); }
    /// The overlay the client put on the battle field; nullptr without one.
    BattleDebugParam* Overlay() {
        engine::Object* battle = app->Runtime().Find("Battle");
        engine::Object* object = battle ? battle->Find(DebugBattle::OverlayName) : nullptr;
        return object ? object->GetComponent<BattleDebugParam>() : nullptr;
    }
};

struct OverlayTotals {
    double logic = 0, rebuild = 0, worstRebuild = 0, labels = 0;
    int frames = 0;
};

double Since(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

/// One measured frame: the overlay's rebuild when there is one, then the runtime's step less its render.
[[gnu::noinline]] void MeasureOverlayFrame(engine::Runtime& runtime, BattleDebugParam* overlay, OverlayTotals& totals) {
    double rebuilt = 0;
    if (overlay) {
        const auto started = std::chrono::steady_clock::now();
        overlay->Rebuild();
        rebuilt = Since(started);
        totals.labels += static_cast<double>(overlay->Texts().size());
    }
    const double renderBefore = runtime.PhaseSeconds(engine::FramePhase::Render);
    const auto started = std::chrono::steady_clock::now();
    runtime.Step();
    const double stepped = Since(started) - (runtime.PhaseSeconds(engine::FramePhase::Render) - renderBefore);
    totals.logic += stepped + rebuilt;
    totals.rebuild += rebuilt;
    totals.worstRebuild = std::max(totals.worstRebuild, rebuilt);
    ++totals.frames;
}

void BM_DebugOverlay(benchmark::State& state) {
    constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;
    const auto moment = static_cast<OverlayMoment>(state.range(0));
    const bool withOverlay = state.range(1) != 0;
    OverlayRoad* road = OverlayRoad::Shared();
    if (!road || !road->Enter(withOverlay)) return state.SkipWithError("the battle was not entered");
    if (!road->Reach(moment)) return state.SkipWithError("the battle never reached the moment");
    BattleDebugParam* overlay = nullptr;
    if (withOverlay) {
        overlay = road->Overlay();
        if (!overlay) return state.SkipWithError("the client put no overlay on the battle");
        // Its rebuild is timed apart, in place of its own per-frame step.
        overlay->SetEnabled(false);
    }
    engine::Runtime& runtime = road->Runtime();
    road->BeginMeasuring();
    OverlayTotals totals;
    for (auto _ : state) {
        while (totals.frames < OverlayFrameWindow && OverlayRoad::Holds(moment)) MeasureOverlayFrame(runtime, overlay, totals);
        state.SetIterationTime(totals.frames > 0 ? totals.logic / totals.frames : 0);
    }
    if (totals.frames == 0) return state.SkipWithError("the moment was over at once");
    const double count = totals.frames;
    const double share = totals.logic / count / Frame;
    state.counters["frame_share"] = share;
    state.counters["frames"] = count;
    if (!withOverlay) {
        BareFrameShares()[static_cast<int>(moment)] = share;
        return;
    }
    state.counters["overlay_share"] = totals.rebuild / count / Frame;
    state.counters["overlay_worst_share"] = totals.worstRebuild / Frame;
    state.counters["labels"] = totals.labels / count;
    const auto bare = BareFrameShares().find(static_cast<int>(moment));
    if (bare != BareFrameShares().end() && bare->second > 0) state.counters["growth"] = share / bare->second;
}
// Each moment without the overlay first, whose frame the overlay's growth is taken over.
BENCHMARK(BM_DebugOverlay)
    ->ArgNames({"moment", "overlay"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return OverlayRoad::RunBenchmarks(argc, argv); }
