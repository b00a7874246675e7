// One frame of the sample battle's logic in the whole client, headless with the null renderer, against
// the development server as the client road tests run it: the server's fighter with the sample quest in
// progress, taken up at login by a new client (seeded) and played on automatic as it stands. Each
// benchmark fights the battle afresh from its start at its speed (1 or 2) up to its moment, then
// measures the frames of that moment: the largest wave from the frame its enemies all stand until the
// field is empty, the boss from the frame it meets the party until the clear, and the largest wave
// tripled (its placements three times over, spread along their lines) in the same way; each at most
// ten seconds of frames. A frame's logic is the runtime's step less its render phase; the counters are
// its mean and worst times on the wall and in processor time (which leaves out what other work on a
// shared machine took) and the mean times of the update, routine, tween and late phases, each as a
// share of the 33 ms frame at 30 frames a second, the frames measured and the enemies standing on
// average; the tripled wave also gives its mean share over the largest wave's at the same speed
// ("growth") and that growth per standing enemy ("growth_per_enemy": at most 1 when the cost grows at
// most linearly with the field). The time column is the mean frame's logic.

#include "BattleBenchRoad.h"

#include "engine/FramePhase.h"
#include "engine/Runtime.h"
#include "state/session/StagePlacements.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <map>
#include <vector>

namespace {

enum class BattleFrameMoment { LargestWave = 0, Boss = 1, TripledWave = 2 };

/// Frames measured at most: ten seconds at 30 frames a second.
constexpr int BattleFrameWindow = 300;
/// How far each copy of a tripled placement stands from the one before it along its line.
constexpr int32_t TripledSpacing = 25;

constexpr std::array<engine::FramePhase, 4> BattleFramePhases = {
    engine::FramePhase::Update, engine::FramePhase::Routines, engine::FramePhase::Tweens, engine::FramePhase::Late};

/// What one measured moment gave.
struct BattleFrameFigures {
    double meanShare = 0;
    double enemies = 0;
};

/// The largest wave's figures by speed, for the tripled wave's growth.
std::map<int, BattleFrameFigures>& LargestWaveFigures() {
    static std::map<int, BattleFrameFigures> figures;
    return figures;
}

class BattleFrameRoad final : public BattleBenchRoad<BattleFrameRoad> {
public:
    /// Steps the battle as it plays up to the moment: its wave standing whole, or the boss met.
    bool Reach(BattleFrameMoment moment) {
        if (moment == BattleFrameMoment::TripledWave) TripleLargestWave();
        return BattleBenchRoad::Reach(moment == BattleFrameMoment::Boss);
    }
    static bool Holds(BattleFrameMoment moment) { return BattleBenchRoad::Holds(moment == BattleFrameMoment::Boss); }
    static std::size_t Standing() { return FieldCount(); }

private:
    /// The wave group of the waves still to come with the most placements; -1 when none is left.
    static int32_t LargestGroup() {
        std::map<int32_t, std::size_t> groups;
        for (const auto& wave : TemporaryData::BattleData().m_Waves) ++groups[wave.m_Data.wave_group];
        const auto largest = std::max_element(groups.begin(), groups.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
        return largest == groups.end() ? -1 : largest->first;
    }
    /// Two more copies of each placement of the largest wave, with ids of their own, behind the
    /// original along its line.
    static void TripleLargestWave() {
        auto& waves = TemporaryData::BattleData().m_Waves;
        const int32_t group = LargestGroup();
        int32_t nextId = 0;
        for (const auto& wave : waves) nextId = std::max(nextId, wave.m_Data.id);
        std::vector<TemporaryBattleData::MonsterWave> copies;
        for (int copy = 1; copy <= 2; ++copy)
            for (const auto& wave : waves)
                if (wave.m_Data.wave_group == group) {
                    TemporaryBattleData::MonsterWave made = wave;
                    made.m_Data.id = ++nextId;
                    made.m_Data.offset_x += copy * TripledSpacing;
                    copies.push_back(std::move(made));
                }
        const auto last = std::find_if(waves.rbegin(), waves.rend(),
                                       [group](const auto& wave) { return wave.m_Data.wave_group == group; });
        waves.insert(last.base(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
    }
};

/// The sums of the measured frames.
struct BattleFrameTotals {
    std::array<double, BattleFramePhases.size()> phases{};
    double logic = 0, worst = 0, standing = 0;
    double cpu = 0, worstCpu = 0;
    int frames = 0;
};

/// Seconds of processor time this thread has had: unlike the clock on the wall, it leaves out the time
/// other work on a shared machine took the core away.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Steps one measured frame and adds it to the totals. Out of line, so that a profile can be taken of
/// the measured frames alone (valgrind --tool=callgrind --toggle-collect='*MeasureBattleFrame*').
[[gnu::noinline]] void MeasureBattleFrame(engine::Runtime& runtime, BattleFrameTotals& totals) {
    std::array<double, BattleFramePhases.size()> before{};
    for (std::size_t i = 0; i < BattleFramePhases.size(); ++i) before[i] = runtime.PhaseSeconds(BattleFramePhases[i]);
    const double renderBefore = runtime.PhaseSeconds(engine::FramePhase::Render);
    const double cpuBefore = ThreadSeconds();
    const auto started = std::chrono::steady_clock::now();
    runtime.Step();
    const double stepped = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double render = runtime.PhaseSeconds(engine::FramePhase::Render) - renderBefore;
    const double frame = stepped - render;
    const double cpu = ThreadSeconds() - cpuBefore - render;
    totals.logic += frame;
    totals.worst = std::max(totals.worst, frame);
    totals.cpu += cpu;
    totals.worstCpu = std::max(totals.worstCpu, cpu);
    for (std::size_t i = 0; i < BattleFramePhases.size(); ++i)
        totals.phases[i] += runtime.PhaseSeconds(BattleFramePhases[i]) - before[i];
    totals.standing += static_cast<double>(BattleFrameRoad::Standing());
    ++totals.frames;
}

void BM_BattleFrame(benchmark::State& state) {
    constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;
    const auto moment = static_cast<BattleFrameMoment>(state.range(0));
    const int speed = static_cast<int>(state.range(1));
    BattleFrameRoad* road = BattleFrameRoad::Shared();
    if (!road || !road->Enter(speed)) return state.SkipWithError("the battle was not entered");
    if (!road->Reach(moment)) return state.SkipWithError("the battle never reached the moment");
    engine::Runtime& runtime = road->Runtime();
    road->BeginMeasuring();
    BattleFrameTotals totals;
    for (auto _ : state) {
        while (totals.frames < BattleFrameWindow && BattleFrameRoad::Holds(moment)) MeasureBattleFrame(runtime, totals);
        state.SetIterationTime(totals.frames > 0 ? totals.logic / totals.frames : 0);
    }
    if (totals.frames == 0) return state.SkipWithError("the moment was over at once");
    const double count = totals.frames;
    const BattleFrameFigures figures{totals.logic / count / Frame, totals.standing / count};
    state.counters["frame_share"] = figures.meanShare;
    state.counters["worst_share"] = totals.worst / Frame;
    state.counters["frame_cpu_share"] = totals.cpu / count / Frame;
    state.counters["worst_cpu_share"] = totals.worstCpu / Frame;
    const std::array<const char*, BattleFramePhases.size()> names = {"update_share", "routines_share", "tweens_share",
                                                                     "late_share"};
    for (std::size_t i = 0; i < BattleFramePhases.size(); ++i)
        state.counters[names[i]] = totals.phases[i] / count / Frame;
    state.counters["frames"] = count;
    state.counters["enemies"] = figures.enemies;
    if (moment == BattleFrameMoment::LargestWave) LargestWaveFigures()[speed] = figures;
    if (moment != BattleFrameMoment::TripledWave) return;
    const auto largest = LargestWaveFigures().find(speed);
    if (largest == LargestWaveFigures().end() || largest->second.meanShare <= 0 || largest->second.enemies <= 0) return;
    const double growth = figures.meanShare / largest->second.meanShare;
    state.counters["growth"] = growth;
    state.counters["growth_per_enemy"] = growth / (figures.enemies / largest->second.enemies);
}
// The largest wave before its tripled form, whose growth it gives.
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"moment", "speed"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BattleFrameRoad::RunBenchmarks(argc, argv); }
