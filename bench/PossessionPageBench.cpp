// The possession scene over 3,000 owned pieces, on the packed sample bundles: the equipment page and the
// sell page built as a sort rebuilds them (the sorted list, its 3,000 slots and the first fills), and one
// frame of a fast scroll through the equipment grid with the pages' recycling fill.

#include "OwnedEquipment.h"
#include "RosterBenchScene.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryPossessionData.h"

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

/// The roster's bench scene with the owned pieces and the possession scene, its first frames run.
struct PossessionScene : RosterBenchScene {
    Possession* scene = nullptr;

    PossessionScene() {
        AddPieceRows();
        scene = ViewBase::CreateView<Possession>("Download/UiScene/Pack_Possession", "Possession.prefab", canvas);
        if (!scene) {
            std::cerr << "the possession scene's template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        for (int frame = 0; frame < 30; ++frame) runtime.Step();
    }
    ~PossessionScene() { TemporaryPossessionData::Reset(); }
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
    const double perFrame = MeanFastScrollFrameMilliseconds(state, scene.runtime, viewport, content, ScrollPerFrame);
    state.counters["thumbnails_built"] = static_cast<double>(page->ThumInstances().size());
    state.counters["share_of_33ms_frame"] = perFrame / FrameMilliseconds;
}
BENCHMARK(BM_EquipmentPageFastScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
