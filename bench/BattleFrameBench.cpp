// One frame of the sample battle's logic in the whole client, headless with the null renderer, against
// the development server as the client road tests run it: the server's fighter on automatic play, the
// quest taken up at login, and the battle measured once its largest wave stands on the field (the
// argument moment 0) and then once its boss has met the party (moment 1), at speed 1 and 2, ten seconds
// each. One fight serves the whole process, in that order: the groups before the moment's are left out
// and the enemies are made sturdy, so that the field stays as full as the moment makes it. A frame's
// logic is the runtime's step less its render phase; the counters are its mean and worst times and the
// mean times of the update, routine, tween and late phases, each as a share of the 33 ms frame at 30
// frames a second, and the enemies standing on average.

#include "BattleRoadFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/flow/SpeedButton.h"
#include "engine/FramePhase.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace {

enum class BattleFrameMoment { LargestWave = 0, Boss = 1 };

// Far more than the party takes off in a run of the benchmark.
constexpr int32_t BattleFrameSturdy = 1000000;

constexpr std::array<engine::FramePhase, 4> BattleFramePhases = {
    engine::FramePhase::Update, engine::FramePhase::Routines, engine::FramePhase::Tweens, engine::FramePhase::Late};

/// One run of the client per process: the fixtures' stores are made for one client road each.
class BattleFrameRoad final : public app_test::BattleRoadFixture {
public:
    /// The road of the process, entered into the battle once; nullptr when that failed.
    static BattleFrameRoad* Shared() {
        static std::unique_ptr<BattleFrameRoad> road = [] {
            auto made = std::make_unique<BattleFrameRoad>();
            return made->Enter() ? std::move(made) : nullptr;
        }();
        return road.get();
    }
    BattleFrameRoad() {
        setenv("CLIENT_SOURCE_DIR", CLIENT_SOURCE_DIR, 0);
        setenv("CLIENT_SAMPLE_BUNDLES", CLIENT_SAMPLE_BUNDLES, 0);
        SetUp();
    }
    ~BattleFrameRoad() override { TearDown(); }
    BattleFrameRoad(const BattleFrameRoad&) = delete;
    BattleFrameRoad& operator=(const BattleFrameRoad&) = delete;

    /// The field at the moment, at the speed. The groups before the moment's are left out and nobody
    /// falls, so that the field stays as full as the moment makes it while it is measured.
    bool Reach(BattleFrameMoment moment, int speed) {
        app->Runtime().FindObjectOfType<SpeedButton>()->SetSpeed(speed);
        if (reached_ == moment) return true;
        auto& waves = TemporaryData::BattleData().m_Waves;
        const auto boss = std::find_if(waves.begin(), waves.end(), [](const auto& wave) { return wave.m_Data.creation_type == 2; });
        const int32_t group = moment == BattleFrameMoment::Boss ? (boss == waves.end() ? -1 : boss->m_Data.wave_group)
                                                                : LargestGroup();
        if (group < 0) return false;
        std::erase_if(waves, [group](const auto& wave) { return wave.m_Data.wave_group < group; });
        const std::size_t size = static_cast<std::size_t>(
            std::count_if(waves.begin(), waves.end(), [group](const auto& wave) { return wave.m_Data.wave_group == group; }));
        for (engine::Object* enemy : Field()) app->Runtime().Destroy(*enemy);
        const bool reached = StepFramesUntil(
            [&] {
                if (moment == BattleFrameMoment::LargestWave) return FieldCount() >= size;
                const auto* controller = app->Runtime().FindObjectOfType<BossActionNormal>();
                return controller && controller->IsStart;
            },
            FightFrames);
        clock->SetFrameStep(1.0 / 30);
        if (reached) reached_ = moment;
        return reached;
    }
    engine::Runtime& Runtime() { return app->Runtime(); }
    static std::size_t Standing() { return FieldCount(); }

private:
    void TestBody() override {}

    std::optional<BattleFrameMoment> reached_;

    bool Enter() {
        if (HasFailure()) return false;
        QuestInProgress();
        if (!HasFailure()) EnterTheBattleInProgress();
        if (!HasFailure()) Automatic();
        if (HasFailure() || !app->Runtime().FindObjectOfType<SpeedButton>()) return false;
        for (auto& row : TemporaryData::BattleData().monsterBaseList) row.hp = BattleFrameSturdy;
        return true;
    }
    /// The wave group with the most placements.
    static int32_t LargestGroup() {
        std::map<int32_t, std::size_t> groups;
        for (const auto& wave : TemporaryData::BattleData().m_Waves) ++groups[wave.m_Data.wave_group];
        const auto largest = std::max_element(groups.begin(), groups.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
        return largest == groups.end() ? -1 : largest->first;
    }
    static std::vector<engine::Object*> Field() {
        std::vector<engine::Object*> field;
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const auto& entry : registry->getAllEnemyListInDeath())
                if (engine::Object* enemy = entry.Get()) field.push_back(enemy);
        return field;
    }
};

void BM_BattleFrame(benchmark::State& state) {
    constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;
    BattleFrameRoad* road = BattleFrameRoad::Shared();
    if (!road) {
        state.SkipWithError("the battle was not entered");
        return;
    }
    if (!road->Reach(static_cast<BattleFrameMoment>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the battle never reached the moment");
        return;
    }
    engine::Runtime& runtime = road->Runtime();
    std::array<double, BattleFramePhases.size()> phases{};
    double logic = 0, worst = 0, standing = 0;
    for (auto _ : state) {
        std::array<double, BattleFramePhases.size()> before{};
        for (std::size_t i = 0; i < BattleFramePhases.size(); ++i)
            before[i] = runtime.PhaseSeconds(BattleFramePhases[i]);
        const double renderBefore = runtime.PhaseSeconds(engine::FramePhase::Render);
        const auto started = std::chrono::steady_clock::now();
        runtime.Step();
        const double stepped = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double frame = stepped - (runtime.PhaseSeconds(engine::FramePhase::Render) - renderBefore);
        logic += frame;
        worst = std::max(worst, frame);
        for (std::size_t i = 0; i < BattleFramePhases.size(); ++i)
            phases[i] += runtime.PhaseSeconds(BattleFramePhases[i]) - before[i];
        standing += static_cast<double>(BattleFrameRoad::Standing());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_share"] = logic / frames / Frame;
    state.counters["worst_share"] = worst / Frame;
    const std::array<const char*, BattleFramePhases.size()> names = {"update_share", "routines_share", "tweens_share",
                                                                     "late_share"};
    for (std::size_t i = 0; i < BattleFramePhases.size(); ++i) state.counters[names[i]] = phases[i] / frames / Frame;
    state.counters["enemies"] = standing / frames;
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"moment", "speed"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
