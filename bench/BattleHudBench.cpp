// HUD frames of a busy battle: 40 gauges following falling values and 5 damage receivers taking 10
// hits a frame, on the sample battle bundle with the null renderer. The counter frame_share is a
// frame's time as a share of the 33 ms frame at 30 frames a second; the gauge benchmark also counts
// the heap allocations of a frame of gauge updates beyond those of an empty frame.

#include "FrameShare.h"
#include "SampleBundles.h"
#include "battle/BattleComponents.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/GaugeBehaviour.h"
#include "content/AssetBundleCache.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/BattleCalcRecords.h"
#include "script/ScriptComponents.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> hudBenchAllocations{0};

}  // namespace

// The replacements pair malloc with free; GCC cannot see that through inlined standard containers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    hudBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int HudGauges = 40;
constexpr int HudReceivers = 5;
constexpr int HudHitsPerFrame = 10;
constexpr int HudFrames = 300;

/// A runtime on the sample battle bundle with the tuning object and the pop-ups' root.
struct HudBenchScene {
    HudBenchScene() {
        UseSampleBundles();
        engine::ComponentRegistry& registry = runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterScriptComponents(registry);
        RegisterBattleComponents(registry);
        if (!AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle").Ok()) std::abort();
        runtime.CreateObject("BattleDamagePopUpParam").AddComponent<BattleDamagePopUpParam>();
        runtime.CreateObject(BattleDamagePopUp::RootName);
        runtime.Step();
    }
    ~HudBenchScene() {
        BattleDamagePopUpParam::Reset();
        AssetBundleCache::Reset();
    }
    void AddGauges() {
        for (int i = 0; i < HudGauges; ++i) {
            engine::Object& view = runtime.CreateObject("Gauge");
            engine::Object& frame = runtime.CreateObject("Frame", &view);
            runtime.CreateObject("FrontGauge", &frame).AddComponent<engine::Image>();
            runtime.CreateObject("BackGauge", &frame).AddComponent<engine::Image>();
            auto& gauge = view.AddComponent<GaugeBehaviour>();
            const float offset = static_cast<float>(i);
            gauge.SetValueFunc([this, offset] { return static_cast<float>((frame_ * 7 + static_cast<int>(offset)) % 100); });
            gauge.SetValueMaxFunc([] { return 100.0f; });
        }
    }
    void AddReceivers() {
        for (int i = 0; i < HudReceivers; ++i) {
            engine::Object& owner = runtime.CreateObject("Enemy");
            owner.SetLocalPosition({static_cast<float>(i * 100), 0, 0});
            receivers.push_back(&runtime.CreateObject("damage", &owner).AddComponent<BattleDamagePopUp>());
        }
    }
    /// Ten hits on every receiver, a critical, an advantage and a recovery among them.
    void Hit() {
        for (BattleDamagePopUp* receiver : receivers)
            for (int hit = 0; hit < HudHitsPerFrame; ++hit) {
                DamageData data;
                data.Damage = 100 + hit * 137 + frame_;
                data.IsCritical = hit == 3;
                data.IsAdvantageAttr = hit % 3 - 1;
                data.AttackerIsPc = true;
                if (hit == 9) receiver->Recovery(data.Damage);
                else receiver->Damage(data);
            }
    }
    void Step() {
        ++frame_;
        runtime.Step();
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    std::vector<BattleDamagePopUp*> receivers;
    int frame_ = 0;
};

void BM_HudFrameGaugesAndPopUps(benchmark::State& state) {
    HudBenchScene scene;
    scene.AddGauges();
    scene.AddReceivers();
    using clock = std::chrono::steady_clock;
    std::chrono::duration<double> stepping{};
    long frames = 0;
    for (auto _ : state) {
        const auto started = clock::now();
        for (int frame = 0; frame < HudFrames; ++frame) {
            scene.Hit();
            scene.Step();
        }
        stepping += clock::now() - started;
        frames += HudFrames;
    }
    state.counters["frame_share"] = stepping.count() / static_cast<double>(frames) * engine::Runtime::DefaultFrameRate;
}
BENCHMARK(BM_HudFrameGaugesAndPopUps)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HudGaugeUpdateAllocations(benchmark::State& state) {
    long emptyFrames = 0;
    {
        HudBenchScene empty;
        for (int frame = 0; frame < 10; ++frame) empty.Step();
        const long before = hudBenchAllocations.load();
        for (int frame = 0; frame < HudFrames; ++frame) empty.Step();
        emptyFrames = hudBenchAllocations.load() - before;
    }

    HudBenchScene scene;
    scene.AddGauges();
    for (int frame = 0; frame < 10; ++frame) scene.Step();
    const long before = hudBenchAllocations.load();
    for (int frame = 0; frame < HudFrames; ++frame) scene.Step();
    const long gaugeFrames = hudBenchAllocations.load() - before;
    MeasureFrameShare(state, scene.runtime);
    state.counters["gauge_allocations_per_frame"] =
        static_cast<double>(gaugeFrames - emptyFrames) / static_cast<double>(HudFrames);
}
BENCHMARK(BM_HudGaugeUpdateAllocations);

}  // namespace

BENCHMARK_MAIN();
