// The odds popup of a gacha of 1,000 rewards on the packed sample bundles: one
// frame of a scroll from the list's top to its end and back with the popup's
// lazy fill (row views only for slots in view, taken over once scrolled out),
// against building a row view for every slot at once; each as a share of the 33
// ms frame.

#include "ScreenBenchScene.h"

#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/TableCsvReader.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "gacha/GachaPopupProbability.h"
#include "gacha/GachaViews.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int32_t Rewards = 1000;
constexpr int32_t Stones = 40;
constexpr double FrameMilliseconds = 1000.0 / 30;
/// About five rows a frame: every frame shows rows the last one did not.
constexpr float ScrollPerFrame = 340;

std::shared_ptr<const TemporaryGacha> OddsGacha() {
    auto reader = TableCsvReader::Load("gacha.csv",
                                       "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,"
                                       "number,"
                                       "paid_type,item_id,price,button_no,reference_gacha_name,title,sub_title,"
                                       "daily_draw_limit\n1,1,1,1,0,10,0,1,500,1,,t,s,0\n");
    if (!reader.Ok() || !reader->Step()) std::abort();
    return TemporaryGacha::FromRow(*reader);
}

/// A thousand element-stone rewards over forty stones of every rarity and
/// attribute.
GachaPopupProbability::Lists OddsLists() {
    MasterData::Reset();
    for (int32_t i = 0; i < Stones; ++i)
        MasterData::elementStoneList().insert_or_assign(
            20001 + i, std::make_shared<MasterElementStone>(
                           20001 + i, "Stone " + std::to_string(i), static_cast<Attribute>(i % 4 + 1),
                           static_cast<Rarity>(i % 4 + 1), 0, 0.0f, 1, 0, 0, 0, 0, ""));
    std::string csv =
        "id,gacha_odds_group_id,weight,reward_type,reward_id,"
        "recommended,is_label,sort_no\n";
    for (int32_t i = 0; i < Rewards; ++i)
        csv += std::to_string(i + 1) + ",1," + std::to_string(10 + i % 90) + ",5," +
               std::to_string(20001 + i % Stones) + ",0," + (i % 50 == 0 ? "1" : "0") + "," + std::to_string(i + 1) +
               "\n";
    auto reader = TableCsvReader::Load("gacha_odds_1.csv", csv);
    if (!reader.Ok()) std::abort();
    GachaPopupProbability::Lists lists;
    while (reader->Step()) lists.odds.push_back(TemporaryGachaOdds::FromRow(*reader));
    lists.gachas.push_back(OddsGacha());
    TemporaryGachaGroup group;
    group.id = 1;
    group.title = "Odds";
    lists.groups.push_back(group);
    return lists;
}

struct OddsScene : ScreenBenchScene {
    GachaPopupProbability::Lists lists = OddsLists();

    OddsScene() : ScreenBenchScene(RegisterGachaViews) {}
    /// The popup shown, its open animation over and its first screen filled.
    GachaPopupProbability& Open() {
        GachaPopupProbability& popup =
            Made(GachaPopupProbability::Open(lists.gachas.front(), false, lists), "the odds popup");
        for (int frame = 0; frame < 30; ++frame) runtime.Step();
        return popup;
    }
};

engine::RectTransform& Content(const GachaPopupProbability& popup) {
    return *popup.GetObject().Find(GachaPopupProbability::ContentPath)->GetComponent<engine::RectTransform>();
}

float ScrollEnd(const GachaPopupProbability& popup) {
    const auto* viewport =
        popup.GetObject().Find(GachaPopupProbability::ViewportPath)->GetComponent<engine::RectTransform>();
    return Content(popup).Size().y - viewport->Size().y;
}

void BM_GachaOddsLazyFillScrollFrame(benchmark::State& state) {
    OddsScene scene;
    GachaPopupProbability& popup = scene.Open();
    engine::RectTransform& content = Content(popup);
    const float end = ScrollEnd(popup);
    const engine::Vector2 top = content.AnchoredPosition();
    float at = 0;
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        at = at + ScrollPerFrame > end ? 0 : at + ScrollPerFrame;
        const auto start = std::chrono::steady_clock::now();
        content.SetAnchoredPosition({top.x, top.y + at});
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["slots"] = popup.Fill().SlotCount();
    state.counters["scroll_length"] = end;
    state.counters["row_views"] = static_cast<double>(popup.ListItems().size());
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_GachaOddsLazyFillScrollFrame)->Unit(benchmark::kMillisecond);

/// A row view for every slot at once, as a list without the lazy fill would
/// build it when it opens.
void BM_GachaOddsEveryRowAtOnce(benchmark::State& state) {
    OddsScene scene;
    std::chrono::duration<double, std::milli> spent{};
    int32_t built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GachaPopupProbability& popup = scene.Open();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        built = 0;
        for (int32_t i = 0; i < popup.Fill().SlotCount(); ++i)
            if (auto* row =
                    GachaPopupProbabilityDataLayout::Create(popup.SlotOdds(i), popup.Sum(), *popup.Fill().Slot(i))) {
                row->Appear();
                ++built;
            }
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        scene.runtime.DestroyImmediate(popup.GetObject());
        scene.runtime.Step();
        state.ResumeTiming();
    }
    state.counters["row_views"] = built;
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_GachaOddsEveryRowAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
