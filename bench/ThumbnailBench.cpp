// A long reward list: 100 small thumbnails created and filled from granted rewards of every kind, and
// the one frame that follows, over the packed sample bundles.

#include "ThumbnailPictures.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "net/RewardRecords.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures how long a list of reward thumbnails takes to create and to run through its first
// frame. Master rows are placed before RewardList makes the rewards that name their ids, and each
// iteration builds one thumbnail per reward under a fresh list object. Rewards and pictures are
// made once and shared by the iterations. The master, save and bundle data and the log sink are
// global state, so they are reset at the end.
constexpr int Thumbnails = 100;
constexpr double FrameMilliseconds = 1000.0 / 30;

/// Rows of the sample pictures' ids, placed by hand.
void AddMasterRows() {
    // The tables outlive a run and the library may call the benchmark several times, so old rows
    // go first. The resets have to come before AddPictureMasterRows, which only adds.
    MasterData::Reset();
    SaveData::Reset();
    AddPictureMasterRows(10005);
    for (const int32_t id : {2, 5, 8, 9, 10, 11, 12, 13, 14})
        MasterData::itemList().insert_or_assign(id, std::make_shared<MasterItem>(id, "Item", ItemType::Key, ""));
    for (const int32_t id : {1, 2})
        MasterData::materialList().insert_or_assign(id, std::make_shared<MasterMaterial>(id, "Ore", Rarity::R, ""));
}

net::wire::Reward Row(const char* type, int32_t id, int32_t number, bool isNew) {
    net::wire::Reward row;
    row.id = "1";
    row.reward_type = type;
    row.reward_id = std::to_string(id);
    row.reward_num = std::to_string(number);
    row.is_new = isNew ? "True" : "False";
    return row;
}

/// Every kind of receive result in turn; every third is new.
std::vector<std::unique_ptr<TemporaryReward>> RewardList() {
    std::vector<std::unique_ptr<TemporaryReward>> rewards;
    for (int n = 0; n < Thumbnails; ++n) {
        // Three and eight share no factor, so within 24 rewards each case occurs both as new and
        // as not new: case 0 is new at n = 0 but not at 8 or 16.
        const bool isNew = n % 3 == 0;
        const std::string user = std::to_string(n + 1);
        net::wire::Reward row;
        switch (n % 8) {
        case 0:
            row = Row("1", 5, 3, isNew);
            row.UserItem = {user, "5", "3"};
            break;
        case 1:
            row = Row("1", 2, 50, isNew);
            row.UserPresent = {user, "2", "1", "50", "gift", std::nullopt, "2026-12-01 00:00:00", std::nullopt};
            break;
        case 2:
            row = Row("2", 1 + n % 2, 4, isNew);
            row.UserMaterial = {user, std::to_string(1 + n % 2), "4"};
            break;
        case 3:
            row = Row("3", 30001, 1, isNew);
            row.UserEquipment = {user, "30001", "0", "0", "1", "1", "0", "0"};
            break;
        case 4:
            // n grows by 8 between visits to this case, so n % 5 reaches all five characters: 4
            // gives 10005, 12 gives 10003, 20 gives 10001.
            row = Row("4", 10001 + n % 5, 1, isNew);
            row.UserCharacter.id = user;
            row.UserCharacter.chara_id = std::to_string(10001 + n % 5);
            row.UserCharacter.level = "1";
            row.UserCharacter.awakening_cnt = "1";
            break;
        case 5:
            // The reward type is the one used for characters above, but the attached record is an
            // item's. The default case pairs type 5 with an item in the same way.
            row = Row("4", 10002, 1, isNew);
            row.UserItem = {user, "8", "1"};
            break;
        case 6:
            row = Row("5", 20001 + n % 3, 1, isNew);
            row.UserElementStone = {user, std::to_string(20001 + n % 3), "1", "1", "0", "0", "0"};
            break;
        default:
            row = Row("5", 20002, 2, isNew);
            row.UserItem = {user, "12", "2"};
            break;
        }
        rewards.push_back(std::make_unique<TemporaryReward>(row));
    }
    return rewards;
}

void BM_RewardListOfThumbnails(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::RegisterEngineComponents(runtime.Registry());
    RegisterShellControls(runtime.Registry());
    RegisterShellViews(runtime.Registry());
    RegisterUiViews(runtime.Registry());
    engine::Object& canvas = BuildBaseScene(runtime);
    auto& pictures = LoadThumbnailPictures(runtime);
    AddMasterRows();
    const auto rewards = RewardList();

    std::chrono::duration<double, std::milli> listTime{};
    for (auto _ : state) {
        // Timed by hand as well, since the counters below are worked out from this sum.
        const auto start = std::chrono::steady_clock::now();
        engine::Object& list = runtime.CreateObject("RewardList", &canvas);
        for (const auto& reward : rewards) benchmark::DoNotOptimize(Thum205x115::Create(*reward, &list));
        runtime.Step();
        listTime += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        // Destroying the list takes its thumbnails with it, outside both time measurements.
        runtime.DestroyImmediate(list);
        state.ResumeTiming();
    }
    const double perList = listTime.count() / static_cast<double>(state.iterations());
    // perList is in milliseconds: 5 ms for a list gives 50 µs a thumbnail and a frame share of
    // 0.15.
    state.counters["us_per_thumbnail"] = perList * 1000 / Thumbnails;
    state.counters["share_of_33ms_frame"] = perList / FrameMilliseconds;
    // The pictures go while the bundle cache they were loaded through is still filled.
    runtime.DestroyImmediate(pictures.GetObject());
    AssetBundleCache::Reset();
    SaveData::Reset();
    MasterData::Reset();
    engine::SetLogSink({});
}
BENCHMARK(BM_RewardListOfThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace
