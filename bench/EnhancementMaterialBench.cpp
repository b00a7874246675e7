// The enhancement material selection over 3,000 owned pieces with 20 chosen, on the packed sample
// bundles: one frame of the scene, whose preview recomputes the after status, experience, chance and
// cost from the chosen ids, and one tap on a grid thumbnail with the numbers and the dimming it
// refreshes.

#include "OwnedEquipment.h"
#include "RosterBenchScene.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "engine/Object.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t OwnedPieces = 3000;
constexpr int32_t Chosen = 20;
constexpr double FrameMilliseconds = 1000.0 / 30;

/// The constants the enhancement formulas read, as the sample master has them.
void AddEnhancementConstants() {
    const std::pair<const char*, const char*> constants[] = {
        {"ENHANCEMENT_RARITY_RATE_R", "100"},   {"ENHANCEMENT_RARITY_RATE_SR", "150"},
        {"ENHANCEMENT_RARITY_RATE_UR", "250"},  {"ENHANCEMENT_RARITY_RATE_LE", "400"},
        {"TYPE_MATCH_MAGNIFICATION", "150"},    {"ENHANCEMENT_COST_R", "100"},
        {"ENHANCEMENT_COST_SR", "200"},         {"ENHANCEMENT_COST_UR", "400"},
        {"ENHANCEMENT_COST_LE", "800"},         {"ENHANCEMENT_EQUIPMENT_BASE_EXP", "50"},
        {"EQUIPMENT_SKILL_LEVEL_RATE_R", "100"}, {"EQUIPMENT_SKILL_LEVEL_RATE_SR", "200"},
        {"EQUIPMENT_SKILL_LEVEL_RATE_UR", "400"}, {"EQUIPMENT_SKILL_LEVEL_RATE_LE", "600"},
        {"SKILL_LEVEL_RATE_ALCHEMY", "50"}};
    for (const auto& [name, value] : constants)
        MasterData::gameConstant().insert_or_assign(name, std::make_shared<MasterGameConstant>(name, value));
}

/// The base scene with the sample residents and pictures, the equipment flow's scene on piece 2 with
/// its grid shown and the last 20 pieces chosen (none of them in view).
struct MaterialScene : RosterBenchScene {
    EnhancementMaterialSelect* scene = nullptr;

    explicit MaterialScene(int32_t chosen = Chosen) {
        AddOwnedEquipment(OwnedPieces, 17);
        AddEnhancementConstants();
        auto glint = std::make_shared<SaveItem>();
        glint->ItemId = 3;
        glint->Number = 1000000;
        SaveData::ItemList().push_back(glint);
        TemporaryEnhancementData::Reset();
        TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementEquipment;
        TemporaryEnhancementData::SelectedBaseId() = 2;
        scene = ViewBase::CreateView<EnhancementMaterialSelect>(EnhancementMaterialSelectPage::BundlePath,
                                                                "EnhancementMaterialSelect.prefab", canvas);
        if (!scene) {
            std::cerr << "the material selection's template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        for (int frame = 0; frame < 30; ++frame) runtime.Step();
        if (!scene->Page()) {
            std::cerr << "the material selection shows no grid\n";
            std::abort();
        }
        auto& picks = TemporaryEnhancementData::SelectedMaterialIdList();
        for (int32_t id = OwnedPieces; static_cast<int32_t>(picks.size()) < chosen; --id)
            if (id % 17 != 0) picks.push_back(id);
        scene->Page()->UpdateSelectNumbers();
        scene->Page()->UpdateMasks();
        runtime.Step();
    }
    ~MaterialScene() { TemporaryEnhancementData::Reset(); }
};

/// One frame of the scene at rest: the grid's fill finds nothing to do, the preview recomputes
/// everything from the chosen ids (20, or none for the frame without the preview's work).
void BM_PreviewFrame(benchmark::State& state) {
    MaterialScene scene(static_cast<int32_t>(state.range(0)));
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_PreviewFrame)->Arg(Chosen)->Arg(0)->Unit(benchmark::kMillisecond);

/// A tap on a free thumbnail: refused at 20 chosen, the numbers and the dimming refreshed over the grid.
void BM_TapNumbersAndMasks(benchmark::State& state) {
    MaterialScene scene;
    EnhancementMaterialSelectPage& page = *scene.scene->Page();
    Thum205x115Extend* free = page.GetThums().front();
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        page.SelectExec(*free);
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["thumbnails"] = static_cast<double>(page.GetThums().size());
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_TapNumbersAndMasks)->Unit(benchmark::kMillisecond);

/// A tap that drops one of the 20 and chooses it again (two taps an iteration).
void BM_TapDropAndChooseAgain(benchmark::State& state) {
    MaterialScene scene;
    EnhancementMaterialSelectPage& page = *scene.scene->Page();
    auto& picks = TemporaryEnhancementData::SelectedMaterialIdList();
    Thum205x115Extend* free = page.GetThums().front();
    picks.back() = free->ReferencedSaveEquipmentData()->id;
    page.UpdateSelectNumbers();
    page.UpdateMasks();
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        page.SelectExec(*free);
        page.SelectExec(*free);
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["share_of_33ms_frame_per_tap"] =
        spent.count() / static_cast<double>(state.iterations()) / 2 / FrameMilliseconds;
}
BENCHMARK(BM_TapDropAndChooseAgain)->Unit(benchmark::kMillisecond);

}  // namespace
