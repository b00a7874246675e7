// The possession scene over 3,000 owned pieces, on the packed sample bundles: the equipment page and the
// sell page built as a sort rebuilds them (the sorted list, its 3,000 slots and the first fills), and one
// frame of a fast scroll through the equipment grid with the pages' recycling fill.

#include "OwnedEquipment.h"
#include "ThumbnailPictures.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "roster/RosterViews.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryPossessionData.h"
#include "ui/UiViews.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr int32_t OwnedPieces = 3000;
constexpr double FrameMilliseconds = 1000.0 / 30;
/// About three rows of the grid a frame: every frame shows rows the last one did not.
constexpr float ScrollPerFrame = 400;

void AddPieceRows() {
    AddOwnedEquipment(OwnedPieces, 17);
    TemporaryPossessionData::Reset();
    SaveData::User() = std::make_shared<SaveUser>();
    SaveData::User()->Inventory = OwnedPieces;
}

/// The base scene with the sample residents and the thumbnail pictures loaded, every view type registered.
struct PossessionScene {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object* canvas = nullptr;
    Thum256x256TextureResource* pictures = nullptr;
    Possession* scene = nullptr;

    PossessionScene() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterShellControls(runtime.Registry());
        RegisterShellViews(runtime.Registry());
        RegisterUiViews(runtime.Registry());
        RegisterRosterViews(runtime.Registry());
        canvas = &BuildBaseScene(runtime);
        pictures = &LoadThumbnailPictures(runtime);
        AddPieceRows();
        scene = ViewBase::CreateView<Possession>("Download/UiScene/Pack_Possession", "Possession.prefab", canvas);
        if (!scene) {
            std::cerr << "the possession scene's template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        for (int frame = 0; frame < 30; ++frame) runtime.Step();
    }
    ~PossessionScene() {
        UnregisterRosterSeams();
        runtime.DestroyImmediate(pictures->GetObject());
        AssetBundleCache::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerCaches::Reset();
        TemporaryPossessionData::Reset();
        engine::SetLogSink({});
    }
    /// The category shown, its page appeared and its first screen filled.
    void Show(PossessionCategory category) {
        scene->SwitchCategory(category);
        for (int frame = 0; frame < 10; ++frame) runtime.Step();
    }
};

/// As the sort popup does after saving an option: the page of the category shown rebuilt, timed from
/// the call to the end of the frame that fills its first screen.
void RebuildAfterSort(benchmark::State& state, PossessionCategory category) {
    PossessionScene scene;
    scene.Show(category);
    std::chrono::duration<double, std::milli> spent{}, built{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.scene->SwitchCategory(category);
        built += std::chrono::steady_clock::now() - start;
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        scene.runtime.Step(2);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["share_of_33ms_frame"] = spent.count() / iterations / FrameMilliseconds;
    // The call alone: the old page's slots are destroyed at the end of the frame.
    state.counters["build_share_of_33ms_frame"] = built.count() / iterations / FrameMilliseconds;
}

void BM_EquipmentPageAfterSort(benchmark::State& state) { RebuildAfterSort(state, PossessionCategory::Equipment); }
BENCHMARK(BM_EquipmentPageAfterSort)->Unit(benchmark::kMillisecond);

void BM_SellPageAfterSort(benchmark::State& state) { RebuildAfterSort(state, PossessionCategory::SellEquipment); }
BENCHMARK(BM_SellPageAfterSort)->Unit(benchmark::kMillisecond);

void BM_EquipmentPageFastScrollFrame(benchmark::State& state) {
    PossessionScene scene;
    scene.Show(PossessionCategory::Equipment);
    auto* page = scene.scene->Page(PossessionCategory::Equipment)->GetComponent<PossessionEquipmentPage>();
    engine::Object& viewport = *page->NodeGroup().ScrollViewport;
    engine::Object& content = *page->NodeGroup().ScrollContent;
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    const float end = contentRect.Size().y - viewport.GetComponent<engine::RectTransform>()->Size().y;
    float at = 0;
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        at = at + ScrollPerFrame > end ? 0 : at + ScrollPerFrame;
        const auto start = std::chrono::steady_clock::now();
        contentRect.SetAnchoredPosition({contentRect.AnchoredPosition().x, at});
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["thumbnails_built"] = static_cast<double>(page->ThumInstances().size());
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_EquipmentPageFastScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
