// The recipe list of a shop of 500 offers on the packed sample bundles, scrolled end to end and back
// with its rows taken over by the slots that come into view: a frame's share of the 33 ms frame at 30
// a second, the mean over the scroll and its worst frame, and the rows built for the whole scroll.

#include "RosterBenchScene.h"

#include "content/ExchangeType.h"
#include "content/MasterExchange.h"
#include "engine/Object.h"
#include "net/DateTime.h"
#include "net/WireEnums.h"
#include "roster/exchange/ExchangeList.h"
#include "state/SaveData.h"
#include "state/SaveMaterial.h"
#include "state/session/SaveExchangeReward.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

constexpr int32_t Offers = 500;
constexpr double FrameMilliseconds = 1000.0 / 30;

/// Offers of tickets for stones and swords, some at their limits, some ended, some without end.
void AddOffers() {
    SaveData::ServerTime() = *TryParseDateTime("2027-03-01 12:00:00");
    auto stones = std::make_shared<SaveMaterial>();
    stones->Id = 1;
    stones->MaterialId = 1;
    stones->Number = 50;
    SaveData::MaterialList().push_back(stones);
    for (int32_t id = 1; id <= Offers; ++id) {
        auto offer = std::make_shared<SaveExchangeReward>();
        offer->id = id;
        offer->exchange_id = 3;
        offer->reward_type = id % 3 == 0 ? net::wire::PresentType::Equipment : net::wire::PresentType::Item;
        offer->reward_id = id % 3 == 0 ? 30001 : 4;
        offer->reward_num = id % 7 + 1;
        offer->bonus_reward_chara_id = id % 11 == 0 ? 10001 : 0;
        offer->end_at = *TryParseDateTime(id % 13 == 0 ? "2027-01-01 00:00:00" : id % 5 == 0 ? "2099-01-01 00:00:00"
                                                                                             : "2027-04-05 06:07:08");
        offer->limit_cnt_day = id % 4 == 0 ? 2 : 0;
        offer->exchange_cnt_day = id % 8 == 0 ? 2 : 0;
        offer->limit_cnt_month = id % 6 == 0 ? 10 : 0;
        offer->limit_cnt_total = id % 9 == 0 ? 30 : 0;
        offer->recipe_type_1 = net::wire::PresentType::Material;
        offer->recipe_id_1 = 1;
        offer->recipe_num_1 = id % 10 + 1;
        if (id % 2 == 0) {
            offer->recipe_type_2 = net::wire::PresentType::Equipment;
            offer->recipe_id_2 = 30001;
            offer->recipe_num_2 = 2;
        }
        SaveData::ExchangeRewardList().push_back(offer);
    }
}

struct ExchangeListScene : RosterBenchScene {
    ExchangeList* list = nullptr;

    ExchangeListScene() {
        AddOffers();
        const MasterExchange shop(3, "2020-01-01 00:00:00", "2099-01-01 00:00:00", ExchangeType::Quest, 0);
        list = ExchangeList::Create(shop);
        if (!list) {
            std::cerr << "the recipe list's template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        list->Refresh();
        for (int frame = 0; frame < 30; ++frame) runtime.Step();
        if (list->ListItemInstances().empty()) {
            std::cerr << "the recipe list shows no rows\n";
            std::abort();
        }
    }
};

/// One frame an iteration, the content moved a row and a half further first, to the end and back to
/// the top; every frame fills the slots it brought into view with rows taken over from those that left.
void BM_ScrollEndToEndWithRowReuse(benchmark::State& state) {
    ExchangeListScene scene;
    engine::Object& content = *scene.list->NodeGroup().ScrollContent;
    const engine::Object& viewport = *scene.list->NodeGroup().ScrollViewport;
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    const float end = ScrollEnd(viewport, content);
    const float step = static_cast<float>(state.range(0));
    float at = 0;
    std::chrono::duration<double, std::milli> spent{}, worst{};
    for (auto _ : state) {
        at = NextScroll(at, end, step);
        const auto start = std::chrono::steady_clock::now();
        contentRect.SetAnchoredPosition({contentRect.AnchoredPosition().x, at});
        scene.runtime.Step();
        const auto frame = std::chrono::steady_clock::now() - start;
        spent += frame;
        worst = std::max<std::chrono::duration<double, std::milli>>(worst, frame);
    }
    state.counters["offers"] = static_cast<double>(scene.list->ExchangeRewards().size());
    state.counters["rows_built"] = static_cast<double>(scene.list->ListItemInstances().size());
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
    state.counters["worst_frame_share_of_33ms"] = worst.count() / FrameMilliseconds;
}
BENCHMARK(BM_ScrollEndToEndWithRowReuse)->Arg(372)->Arg(124)->Unit(benchmark::kMillisecond);

/// The list rebuilt after an answer: its 500 slots laid out afresh, the rows in view made in the
/// frames that follow.
void BM_RefreshAndRefill(benchmark::State& state) {
    ExchangeListScene scene;
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.list->Refresh();
        scene.runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        for (int frame = 0; frame < 5; ++frame) scene.runtime.Step();
        state.ResumeTiming();
    }
    state.counters["share_of_33ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
}
BENCHMARK(BM_RefreshAndRefill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
