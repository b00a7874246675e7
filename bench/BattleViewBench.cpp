// A frame of the battle scene on the sample forest stage (the counter frame_share: the share of the
// 33 ms frame at 30 frames a second): the battle view's step, the stage's layers sliding and the HUD.

#include "FrameShare.h"
#include "battle/BattleComponents.h"
#include "battle/flow/Battle.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestGroup.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/ScriptComponents.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/StartScene.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {

class BenchNeighbours final : public SceneNeighbours {
public:
    std::optional<engine::Routine> BattlePreload() override { return Battle::Preload(); }
};

bool StepUntil(engine::Runtime& runtime, engine::ManualClock& clock, const std::function<bool()>& done) {
    for (int frame = 0; frame < 30 * 120; ++frame) {
        if (done()) return true;
        clock.Advance(1.0 / 30);
        runtime.Step();
        std::this_thread::yield();
    }
    return done();
}

void BM_BattleViewFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    BenchNeighbours neighbours;
    SetSceneNeighbours(&neighbours);
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(
        std::make_shared<engine::BuiltinResources>(std::filesystem::path(CLIENT_SAMPLE_BUNDLES).parent_path()));
    engine::ComponentRegistry& registry = runtime.Registry();
    engine::RegisterEngineComponents(registry);
    RegisterShellControls(registry);
    RegisterShellViews(registry);
    RegisterSceneViews(registry);
    RegisterScriptComponents(registry);
    RegisterBattleComponents(registry);
    auto group = std::make_shared<SaveQuestGroup>();
    group->master = std::make_shared<MasterQuestGroup>(70, 1, 1, "forest", 1, 1, RouteUnlockType::None);
    auto quest = std::make_shared<SaveQuest>();
    quest->parent = group;
    SaveData::QuestGroupList()[70] = group;
    SaveData::QuestList()[7] = quest;
    TemporaryData::BattleData().SetRawQuestId(7);

    bool ready = static_cast<bool>(AssetBundleCache::LoadResidents());
    Talvane::SceneManager* manager = ready ? &BuildStartScene(runtime) : nullptr;
    if (manager) {
        manager->NextScene(SceneList::Scene::MyPage);
        ready = StepUntil(runtime, clock, [&] { return !manager->Switching(); });
        manager->NextScene(SceneList::Scene::Battle);
        ready = ready && StepUntil(runtime, clock, [&] { return !manager->Switching() && Battle::Instance(); });
    }
    if (!ready || !runtime.Find("CanvasBg/bg")) {
        state.SkipWithError("the sample battle scene did not load");
    } else {
        MeasureFrameShare(state, runtime);
    }
    SetSceneNeighbours(nullptr);
    SaveData::Reset();
    TemporaryData::Reset();
}
BENCHMARK(BM_BattleViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
