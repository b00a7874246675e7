// The equipment picker of the party scene over 3,000 owned pieces, on the packed sample bundles: the grid
// rebuild (the sorted list and its 3,000 slots), and one frame of a fast scroll through the grid with the
// picker's recycling fill, against the same scroll building a new thumbnail for every slot it shows.

#include "OwnedEquipment.h"
#include "RosterBenchScene.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "roster/party/PartyEdit.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x115Extend.h"
#include "ui/extensions/RectTransformExtentions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t OwnedPieces = 3000;
constexpr double PickerFrameMilliseconds = 1000.0 / 30;
/// About three rows of the grid a frame: every frame shows rows the last one did not.
constexpr float ScrollPerFrame = 400;

void AddPieceRows() {
    AddOwnedEquipment(OwnedPieces);
    SaveData::PartyList()[1]->user_equipment_id_1 = 2;
}

/// The roster's bench scene with the owned pieces, the first team wearing piece 2.
struct PickerScene : RosterBenchScene {
    PickerScene() { AddPieceRows(); }
    /// The equipment picker of the leader's first slot, shown and its first screen filled.
    PartyEdit& OpenPicker() {
        PartyEdit* picker = PartyEdit::Create(CharacterColumnType::Equipment_1, PartyAttribute::Free_1, PartyRole::Leader);
        if (!picker) {
            std::cerr << "the picker's template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        picker->Appear();
        for (int frame = 0; frame < 90; ++frame) runtime.Step();
        return *picker;
    }
};


void BM_EquipmentPickerThumRefresh(benchmark::State& state) {
    PickerScene scene;
    PartyEdit& picker = scene.OpenPicker();
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        picker.ThumRefresh();
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        scene.runtime.Step();
        state.ResumeTiming();
    }
    const double perRefresh = spent.count() / static_cast<double>(state.iterations());
    state.counters["slots"] = picker.ListCount();
    state.counters["share_of_33ms_frame"] = perRefresh / PickerFrameMilliseconds;
}
BENCHMARK(BM_EquipmentPickerThumRefresh)->Unit(benchmark::kMillisecond);

void BM_EquipmentPickerFastScrollFrameRecycling(benchmark::State& state) {
    PickerScene scene;
    PartyEdit& picker = scene.OpenPicker();
    engine::Object& viewport = *picker.NodeGroup().ScrollViewport;
    engine::Object& content = *picker.NodeGroup().ScrollContent;
    const double perFrame = MeanFastScrollFrameMilliseconds(state, scene.runtime, viewport, content, ScrollPerFrame);
    state.counters["thumbnails_built"] = static_cast<double>(picker.ThumInstancesInScrollArea().size());
    state.counters["share_of_33ms_frame"] = perFrame / PickerFrameMilliseconds;
}
BENCHMARK(BM_EquipmentPickerFastScrollFrameRecycling)->Unit(benchmark::kMillisecond);

/// The same grid and scroll without recycling: every slot that comes into view gets a new thumbnail,
/// every slot that leaves loses its own.
void BM_EquipmentGridFastScrollFrameNewThumbnails(benchmark::State& state) {
    PickerScene scene;
    engine::Object& viewport = scene.runtime.CreateObject("Viewport", scene.canvas);
    viewport.SetLayer(5);
    viewport.AddComponent<engine::RectTransform>().SetSizeDelta({650, 500});
    engine::Object& content = scene.runtime.CreateObject("Content", &viewport);
    content.SetLayer(5);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchorMin({0.5f, 1});
    contentRect.SetAnchorMax({0.5f, 1});
    contentRect.SetPivot({0.5f, 1});
    const int32_t rows = (OwnedPieces + 2) / 3;
    contentRect.SetSizeDelta({650, 16 + 125.0f * static_cast<float>(rows) - 10});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({205, 115});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<engine::Object*> slots;
    for (int32_t i = 0; i < OwnedPieces; ++i) {
        engine::Object& slot = content.CreateChild("Slot");
        slot.SetLayer(5);
        slot.AddComponent<engine::RectTransform>();
        slots.push_back(&slot);
    }
    engine::LayoutRebuilder::Rebuild(content);
    const auto& pieces = SaveData::EquipmentList();
    const auto* viewportRect = viewport.GetComponent<engine::RectTransform>();
    const float end = ScrollEnd(viewport, content);
    float at = 0;
    size_t built = 0;
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        at = NextScroll(at, end, ScrollPerFrame);
        const auto start = std::chrono::steady_clock::now();
        contentRect.SetAnchoredPosition({0, at});
        const engine::Rect view = RectTransformExtentions::GetWorldRect(*viewportRect);
        for (size_t i = 0; i < slots.size(); ++i) {
            engine::Object& slot = *slots[i];
            const bool inView = RectTransformExtentions::Overlaps(
                RectTransformExtentions::GetWorldRect(*slot.GetComponent<engine::RectTransform>()), view);
            if (inView && slot.ChildCount() == 0) {
                if (Thum205x115Extend* thum = Thum205x115Extend::Create(*pieces[i], Thum205x115ExtendForm::Lv, &slot)) {
                    thum->SwitchFormForEquip(Thum205x115ExtendForm::Lv);
                    thum->Appear();
                    ++built;
                }
            } else if (!inView && slot.ChildCount() > 0) {
                engine::Object& old = slot.Child(0);
                old.SetParent(nullptr, false);
                scene.runtime.Destroy(old);
            }
        }
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["thumbnails_built_per_frame"] = static_cast<double>(built) / static_cast<double>(state.iterations());
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / PickerFrameMilliseconds;
}
BENCHMARK(BM_EquipmentGridFastScrollFrameNewThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace
