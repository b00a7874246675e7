// The treasure hunt's road on the packed sample bundles, headless with the null renderer: a road of
// 500 rewards, its page opened 100 steps after where the player stood, so that it walks 100 steps with
// its five step views recycled as they leave, and its reward list scrolled from end to end and back.
// Reports the mean and the worst frame's logic time as shares of the 33 ms frame.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "gacha/GachaViews.h"
#include "gacha/TreasureDetailItem.h"
#include "gacha/TreasureDetailPage.h"
#include "gacha/TreasureHuntPage.h"
#include "gacha/TreasuresItemList.h"
#include "script/ScriptComponents.h"
#include "shell/BaseScene.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Drives two pages made from the same generated road, frame by frame, and reports how much of a
// 1/30 second frame the logic takes. RoadScene fills the global tables and caches, owns the
// runtime and empties the global state when it goes; each benchmark keeps one for its whole run.
// An iteration makes a page with the library's timing paused, steps the runtime until the walk or
// the scrolling is over, checks the end state and destroys the page. The sums and maxima run on
// across iterations and become the counters.
constexpr double FrameSeconds = 1.0 / 30;
constexpr int Rewards = 500;
constexpr int Walked = 100;

// The clock is declared before the runtime that is built on it, so it is also destroyed after it.
// parent is an object of the runtime and must not be used once the scene is gone.
struct RoadScene {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object* parent = nullptr;

    RoadScene() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(CLIENT_BUILTIN_DIR)));
        if (!AssetBundleCache::LoadResidents() || !AssetBundleCache::LoadAssetBundle(TreasureHuntPage::BundlePath) ||
            !AssetBundleCache::LoadAssetBundle(Thum205x115::BundlePath)) {
            std::cerr << "the sample bundles are not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScriptComponents(runtime.Registry());
        RegisterUiViews(runtime.Registry());
        RegisterGachaViews(runtime.Registry());
        MasterData::itemList().insert_or_assign(2, std::make_shared<MasterItem>(2, "Gem", ItemType{}, ""));
        BuildBaseScene(runtime);
        parent = &runtime.CreateObject("TreasurePagePosition");
        parent->AddComponent<engine::RectTransform>().SetSizeDelta({960, 420});
    }
    // This body runs before the members are destroyed, so the caches and tables are emptied while
    // the runtime still exists.
    ~RoadScene() {
        AssetBundleCache::Reset();
        SaveData::Reset();
        MasterData::Reset();
        engine::SetLogSink({});
    }
    static TreasureRoad Road() {
        // The start row takes index 0, so the reward of step n stands at rows[n] and the road has
        // 501 rows.
        TreasureRoad road{{TreasureRoadTable::StartRow()}, std::nullopt};
        for (int step = 1; step <= Rewards; ++step) road.rows.emplace_back(std::to_string(step), 1, std::string("1"), 2, step, step);
        return road;
    }
};

void BM_TreasureRoadWalk(benchmark::State& state) {
    RoadScene scene;
    std::chrono::duration<double> spent{};
    double worst = 0;
    int64_t frames = 0;
    std::size_t views = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 250 is the middle of the road, which leaves more than 100 steps on either side of it.
        TreasureHuntPage* made = TreasureHuntPage::Create(scene.parent, Rewards / 2, Walked, RoadScene::Road());
        if (!made) std::abort();
        made->Appear();
        const engine::Ref<TreasureHuntPage> page(made);
        state.ResumeTiming();
        // frames is not set back between iterations, so the cap of a million covers the whole run
        // and ends a walk that would never finish.
        while (page && !page->WalkEnded() && frames < 1000000) {
            const auto started = std::chrono::steady_clock::now();
            scene.runtime.Step();
            const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - started;
            spent += frame;
            worst = std::max(worst, frame.count());
            ++frames;
            views = std::max(views, page->ViewCount());
        }
        // A walk of another length would give figures for other work, so the run aborts instead of
        // reporting them.
        if (!page || page->moveCount != Walked) std::abort();
        state.PauseTiming();
        scene.runtime.DestroyImmediate(page->GetObject());
        state.ResumeTiming();
    }
    // Seconds per frame divided by 1/30: 600 frames in 0.6 s average 1 ms, a share of 0.03.
    state.counters["mean_share"] = spent.count() / static_cast<double>(frames) / FrameSeconds;
    state.counters["worst_share"] = worst / FrameSeconds;
    state.counters["frames_per_walk"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["step_views"] = static_cast<double>(views);
}
// The fixed count stops the library from choosing the number of iterations by running time.
BENCHMARK(BM_TreasureRoadWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reward list of the same 500 rewards opened at the start and scrolled to its end and back at
// 40 units a frame (a quick flick), its five row objects moved and refilled as rows leave the view.
void BM_TreasureListScroll(benchmark::State& state) {
    RoadScene scene;
    if (!AssetBundleCache::LoadAssetBundle(TreasureDetailItem::BundlePath)) std::abort();
    std::chrono::duration<double> spent{};
    double worst = 0;
    int64_t frames = 0;
    std::size_t rows = 0;
    std::size_t views = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TreasureDetailPage* made = TreasureDetailPage::Create(RoadScene::Road().rows, *scene.parent, 0);
        if (!made || !made->ScrollRect()) std::abort();
        const engine::Ref<TreasureDetailPage> page(made);
        engine::ScrollRect& scroll = *made->ScrollRect();
        scroll.SetMovementType(engine::MovementType::Clamped);
        const float travel = made->ScrollHeight() - made->NodeGroup().Viewport->GetComponent<engine::RectTransform>()->Size().y;
        // The cast drops the fraction, so a travel of 1010 units gives 25 steps of 40.4. At least
        // one step is kept for a list that hardly overflows its viewport; with none, no frame
        // would be counted and the mean would divide by zero.
        const int steps = std::max(1, static_cast<int>(travel / 40));
        state.ResumeTiming();
        for (int leg = 0; leg < 2; ++leg)
            for (int i = 1; i <= steps && page; ++i) {
                const float share = static_cast<float>(i) / static_cast<float>(steps);
                const auto started = std::chrono::steady_clock::now();
                // With four steps the position goes 0.75, 0.5, 0.25, 0 and then 0.25, 0.5, 0.75,
                // 1. Moving the list is timed together with the step that follows it.
                scroll.SetVerticalNormalizedPosition(leg == 0 ? 1 - share : share);
                scene.runtime.Step();
                const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - started;
                spent += frame;
                worst = std::max(worst, frame.count());
                ++frames;
                rows = std::max(rows, page->RoadList().size());
                views = std::max(views, page->ListItemInstances().size());
            }
        // The second leg ends at position 1, back where the list was opened, so MinRoad has to be
        // 0 again.
        if (!page || page->MinRoad() != 0) std::abort();
        state.PauseTiming();
        scene.runtime.DestroyImmediate(page->GetObject());
        state.ResumeTiming();
    }
    state.counters["mean_share"] = spent.count() / static_cast<double>(frames) / FrameSeconds;
    state.counters["worst_share"] = worst / FrameSeconds;
    state.counters["frames_per_pass"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["row_objects"] = static_cast<double>(rows);
    state.counters["step_views"] = static_cast<double>(views);
}
BENCHMARK(BM_TreasureListScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Supplies the program's main, which runs the benchmarks registered in every file linked with it,
// so only one of those files may hold this line.
BENCHMARK_MAIN();
