// The quest map's frame: the sample map with its symbols and badges, 400 background tiles and the
// map character walking between two symbols, as a share of the 33 ms frame.

#include "FrameShare.h"
#include "SampleScenes.h"
#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Clock.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "quest/QuestComponents.h"
#include "quest/map/Map.h"
#include "script/TvImage.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/StartScene.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// Brings the sample game up to its quest map and measures frames while the map character keeps
// walking. SampleQuestMap owns the clock and the runtime; its Enter goes through the start scene
// and MyPage, adds the master rows, switches to the map, fills the background and adds the walker
// last. Each scene switch is driven by QuestMapStepUntil, which steps frames until a condition
// holds. Measuring starts only if Enter succeeds.
constexpr int Tiles = 400;

bool QuestMapStepUntil(engine::Runtime& runtime, engine::ManualClock& clock, const std::function<bool()>& done) {
    // Gives up after 3,600 frames, which is 120 seconds of simulated time. The condition is tested
    // before each frame, so one that already holds costs no step, and once more after the last
    // frame.
    for (int frame = 0; frame < 30 * 120; ++frame) {
        if (done()) return true;
        clock.Advance(1.0 / 30);
        runtime.Step();
        std::this_thread::yield();
    }
    return done();
}

/// Taps the other of two symbols whenever the last move has ended, so that a walk always runs.
class QuestMapWalker final : public engine::Component {
protected:
    void Update() override {
        Map* map = Map::Instance(GetRuntime());
        if (!map || map->IsMoving()) return;
        // Flipped before the tap, so the first target is symbol 2. If a tap starts no move, the
        // next Update flips again and tries the other symbol.
        toSecond_ = !toSecond_;
        const int32_t id = toSecond_ ? 2 : 1;
        if (engine::Object* symbol = map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym00" + std::to_string(id)))
            map->OnSymbolClick(id, *symbol);
    }

private:
    bool toSecond_ = false;
};

/// Main episodes on the four sample symbols, each with a group of two quests.
void QuestMapRows() {
    // Ids are derived from the episode: episode 3 gets group 30 with quests 301 and 302. Rows are
    // appended, not replaced, so a second call without a reset would duplicate them.
    for (int32_t id = 1; id <= 4; ++id) {
        MasterData::mapSymbol().push_back(std::make_shared<MasterMapSymbol>(id, "シンボル", 0, 0));
        MasterData::questEpisode().push_back(std::make_shared<MasterQuestEpisode>(id, 1, 1, id, 0, "", 0));
        MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(id * 10, id, 0, "", 1, 1, RouteUnlockType::None));
        for (int32_t quest = 1; quest <= 2; ++quest)
            MasterData::quest().push_back(
                std::make_shared<MasterQuest>(id * 100 + quest, id * 10, Difficulty::Normal, 0, 0, 0, 0, 0, 0));
    }
    // Built after the loop, when the rows of all four episodes are in place.
    SaveQuestTree::Build();
}

class SampleQuestMap {
public:
    SampleQuestMap() {
        UseSampleScenes(runtime);
        RegisterQuestComponents(runtime.Registry());
    }
    // Clears the shared static state even when Enter stopped halfway.
    ~SampleQuestMap() {
        SaveData::Reset();
        MasterData::Reset();
        TemporaryData::Reset();
    }
    /// False when the scene did not load.
    bool Enter() {
        if (!AssetBundleCache::LoadResidents()) return false;
        Talvane::SceneManager& manager = BuildStartScene(runtime);
        manager.NextScene(SceneList::Scene::MyPage);
        if (!QuestMapStepUntil(runtime, clock, [&] { return !manager.Switching(); })) return false;
        QuestMapRows();
        manager.NextScene(SceneList::Scene::QuestMap);
        // Waits for the map instance as well as the end of the switch, because the next line
        // dereferences it.
        if (!QuestMapStepUntil(runtime, clock, [&] { return !manager.Switching() && Map::Instance(runtime); })) return false;
        engine::Object* bg = Map::Instance(runtime)->GetObject().FindDescendant("BG");
        if (!bg) return false;
        // Starts from the number of images already under BG, so only the shortfall up to Tiles is
        // made. Tiles fill a grid 20 wide: tile 45 is named m_s45 and lands at column -5, row -8,
        // or (-5120, -8192).
        for (int tile = static_cast<int>(bg->GetComponentsInChildren<TvImage>(true).size()); tile < Tiles; ++tile) {
            engine::Object& made = runtime.CreateObject((tile % 3 == 0 ? "m_s" : "m_l") + std::to_string(tile), bg);
            made.AddComponent<engine::RectTransform>().SetSizeDelta({1024, 1024});
            made.SetLocalPosition({1024.0f * static_cast<float>(tile % 20 - 10), 1024.0f * static_cast<float>(tile / 20 - 10), 0});
            made.AddComponent<TvImage>();
        }
        runtime.CreateObject("QuestMapWalker").AddComponent<QuestMapWalker>();
        return true;
    }

    // Declared before the runtime, which is constructed with it and is destroyed first.
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
};

void BM_QuestMapFrame(benchmark::State& state) {
    SampleQuestMap map;
    if (!map.Enter()) state.SkipWithError("the sample quest map did not load");
    else MeasureFrameShare(state, map.runtime);
}
BENCHMARK(BM_QuestMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
