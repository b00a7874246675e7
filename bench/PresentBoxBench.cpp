// The present box's received tab over a stored log of 200 entries, on the packed sample bundles: the
// scene build's share of the log (read, trim, sort into the page), the frames of a new page until the
// rows in view stand (one new row a frame), and against them the one frame that makes all the page's
// rows at once. The frame counters are the worst frame as a share of the 33 ms frame at 30 a second.

#include "ScreenBenchScene.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/PresentBoxRules.h"
#include "events/present/PresentListItem.h"
#include "events/present/ReceiveResultPopups.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/possession/SavePresent.h"
#include "state/possession/SavePresentReceiveLog.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t LoggedPresents = 200;
constexpr int32_t LogItemId = 4;
constexpr double FrameMilliseconds = 1000.0 / 30;
const DateTime Now = date::local_days{date::year{2027} / 3 / 14} + std::chrono::hours(12);

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// 200 presents received in the last two days, oldest first, stored as the client stores its log.
void StoreLog() {
    SaveData::List<SavePresent> log;
    for (int32_t i = 0; i < LoggedPresents; ++i) {
        auto present = std::make_shared<SavePresent>();
        present->id = i + 1;
        present->present_id = LogItemId;
        present->present_type = net::wire::PresentType::Item;
        present->present_num = 1 + i % 5;
        present->text = "Login reward";
        present->created_time = Now - std::chrono::hours(48) + std::chrono::minutes(i * 10);
        present->received_time = present->created_time + std::chrono::minutes(5);
        log.push_back(present);
    }
    SavePresentReceiveLog::Write(log);
}

/// The base scene with the sample residents and thumbnails, every view type registered, the log stored.
struct BoxScene : ScreenBenchScene {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("present_box_bench_" + std::to_string(::getpid()));

    BoxScene() : ScreenBenchScene(RegisterEventsPresentViews) {
        MasterData::Reset();
        SaveData::Reset();
        PlayerCaches::Reset();
        std::filesystem::create_directories(folder / "data");
        GameConfig::SetPersistentDataPath(folder.string());
        MasterData::itemList().insert_or_assign(LogItemId,
                                                std::make_shared<MasterItem>(LogItemId, "Stamina drink", ItemType::Key, ""));
        StoreLog();
    }
    ~BoxScene() {
        GameConfig::Reset();
        std::filesystem::remove_all(folder);
    }
    /// The box's page position as the sample scene view sizes it.
    engine::Object* PagePosition() {
        if (!pagePosition) {
            pagePosition = &runtime.CreateObject("PagePosition", runtime.Find("MainAdjustmentCanvas/MainCanvas"));
            pagePosition->SetLayer(5);
            pagePosition->AddComponent<engine::RectTransform>().SetSizeDelta({920, 370});
        }
        return pagePosition;
    }
    engine::Object* pagePosition = nullptr;
    PresentBoxListPage& NewPage() {
        PresentBoxListPage& page = Made(PresentBoxListPage::Create(PresentBoxTab::ReceivedList,
                                                                   PresentBoxRules::MAX_ITEM_COUNT_IN_PAGE, 0, PagePosition(), {}),
                                        "the page");
        page.Appear();
        return page;
    }
};

void BM_PresentBoxReceivedLogBuild(benchmark::State& state) {
    BoxScene scene;
    std::size_t shown = 0;
    for (auto _ : state) {
        PresentBoxRules::LoadReceivedLog(Now);
        shown = PresentBoxRules::PagePresents(PresentBoxTab::ReceivedList, PresentBoxRules::MAX_ITEM_COUNT_IN_PAGE, 0).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["log_entries"] = static_cast<double>(SaveData::ReceivedPresentList().size());
    state.counters["page_rows"] = static_cast<double>(shown);
}
BENCHMARK(BM_PresentBoxReceivedLogBuild)->Unit(benchmark::kMicrosecond);

/// A new page of the received tab stepped until its rows in view stand: the frames it took and the
/// worst of them.
void BM_PresentBoxReceivedPageLazyRows(benchmark::State& state) {
    BoxScene scene;
    PresentBoxRules::LoadReceivedLog(Now);
    double worst = 0;
    int frames = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        PresentBoxListPage& page = scene.NewPage();
        frames = 0;
        std::size_t made = 0;
        // Stands once a frame makes no row.
        for (;;) {
            const auto start = Clock::now();
            scene.runtime.Step();
            worst = std::max(worst, Milliseconds(Clock::now() - start).count());
            ++frames;
            const std::size_t now = page.ListItemInstances().size();
            if (now == made && frames > 1) break;
            made = now;
        }
        rows = made;
        state.PauseTiming();
        scene.Drop(page);
        state.ResumeTiming();
    }
    state.counters["frames_until_rows_stand"] = frames;
    state.counters["rows_made"] = static_cast<double>(rows);
    state.counters["worst_frame_share_of_33ms"] = worst / FrameMilliseconds;
}
BENCHMARK(BM_PresentBoxReceivedPageLazyRows)->Unit(benchmark::kMillisecond);

/// The same page with every one of its 20 rows made in the page's first frame.
void BM_PresentBoxReceivedPageAllRowsInOneFrame(benchmark::State& state) {
    BoxScene scene;
    PresentBoxRules::LoadReceivedLog(Now);
    double worst = 0;
    for (auto _ : state) {
        PresentBoxListPage& page = scene.NewPage();
        const auto start = Clock::now();
        const auto slots = page.GetListItems();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (PresentListItem* row = PresentListItem::Create(page.Presents()[i], PresentBoxTab::ReceivedList, slots[i])) row->Appear();
        scene.runtime.Step();
        worst = std::max(worst, Milliseconds(Clock::now() - start).count());
        state.PauseTiming();
        scene.Drop(page);
        state.ResumeTiming();
    }
    state.counters["rows_made"] = PresentBoxRules::MAX_ITEM_COUNT_IN_PAGE;
    state.counters["worst_frame_share_of_33ms"] = worst / FrameMilliseconds;
}
BENCHMARK(BM_PresentBoxReceivedPageAllRowsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
