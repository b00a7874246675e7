// Frames of the battle scene on the sample forest stage (the counter frame_share: the share of the
// 33 ms frame at 30 frames a second): the battle view's step, the stage's layers sliding and the HUD;
// and the same with a field as busy as the largest wave; an active skill's pause and resume on it.

#include "FrameShare.h"
#include "SampleScenes.h"
#include "battle/BattleComponents.h"
#include "battle/flow/Battle.h"
#include "battle/enemies/EnemyDrop.h"
#include "battle/flow/BattleField.h"
#include "battle/flow/DropBound.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/Prism.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestReward.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/StartScene.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"
#include "support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

class BenchNeighbours final : public SceneNeighbours {
public:
    std::optional<engine::Routine> BattlePreload() override { return Battle::Preload(); }
};

void StepFrames(engine::Runtime& runtime, engine::ManualClock& clock, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(1.0 / 30);
        runtime.Step();
    }
}

/// Bundles and templates are read on worker threads: the wait grants them the frames' worth of real time.
bool StepUntil(engine::Runtime& runtime, engine::ManualClock& clock, const std::function<bool()>& done,
               int maxFrames = 30 * 120) {
    for (testing_support::FrameBudget budget(maxFrames); budget.Next();) {
        if (done()) return true;
        clock.Advance(1.0 / 30);
        runtime.Step();
        std::this_thread::yield();
    }
    return done();
}

/// The sample battle scene on the forest stage, from the start scene through a home stand-in, with
/// the battle's field answering the action scripts.
class SampleBattle {
public:
    SampleBattle() {
        // The development settings hold the battle backup's key and IV; the backups go to a folder of
        // the benchmark's own.
        if (!GameConfig::Load(CLIENT_DEV_SETTINGS)) std::abort();
        std::filesystem::create_directories(folder_ / "data");
        GameConfig::SetPersistentDataPath(folder_.string());
        SetSceneNeighbours(&neighbours_);
        SetBattleFieldPort(&field_);
        UseSampleScenes(runtime);
        RegisterBattleComponents(runtime.Registry());
        auto group = std::make_shared<SaveQuestGroup>();
        group->master = std::make_shared<MasterQuestGroup>(70, 1, 1, "forest", 1, 1, RouteUnlockType::None);
        auto quest = std::make_shared<SaveQuest>();
        quest->parent = group;
        SaveData::QuestGroupList()[70] = group;
        SaveData::QuestList()[7] = quest;
        TemporaryData::BattleData().SetRawQuestId(7);
    }
    ~SampleBattle() {
        SetBattleFieldPort(nullptr);
        SetSceneNeighbours(nullptr);
        SaveData::Reset();
        TemporaryData::Reset();
        GameConfig::Reset();
        std::filesystem::remove_all(folder_);
    }
    /// False when the scene did not load.
    bool Enter() {
        bool ready = static_cast<bool>(AssetBundleCache::LoadResidents());
        Talvane::SceneManager* manager = ready ? &BuildStartScene(runtime) : nullptr;
        if (!manager) return false;
        manager->NextScene(SceneList::Scene::MyPage);
        ready = StepUntil(runtime, clock, [&] { return !manager->Switching(); });
        manager->NextScene(SceneList::Scene::Battle);
        ready = ready && StepUntil(runtime, clock, [&] { return !manager->Switching() && Battle::Instance(); });
        return ready && runtime.Find("CanvasBg/bg");
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("battle-view-bench-" + std::to_string(getpid()));
    BenchNeighbours neighbours_;
    BattleField field_;
};

void BM_BattleViewFrame(benchmark::State& state) {
    SampleBattle battle;
    if (!battle.Enter()) state.SkipWithError("the sample battle scene did not load");
    else MeasureFrameShare(state, battle.runtime);
}
BENCHMARK(BM_BattleViewFrame)->Unit(benchmark::kMicrosecond);

/// Keeps the field as busy as its largest wave: ten enemies' coins and bags bouncing and flying to the
/// counter, and 30 prisms flying to the gauge.
class BusyField final : public engine::Component {
public:
    static constexpr int Enemies = 10;
    static constexpr int DropsPerEnemy = 7;  // six coins and a bag
    static constexpr std::size_t Prisms = 30;

protected:
    void Update() override {
        engine::Runtime& runtime = GetRuntime();
        engine::Object* root = runtime.Find("DamagePopupRoot");
        engine::Object* drops = Battle::Instance() ? Battle::Instance()->GetObject().Find(Prism::ParentPath) : nullptr;
        if (!root || !drops) return;
        // The enemy goes once its drop behaviour has started.
        if (engine::Object* defeated = defeated_.Get()) runtime.Destroy(*defeated);
        int bouncing = 0;
        for (engine::Object* child : root->Children()) bouncing += child->GetComponent<DropBound>() != nullptr;
        if (bouncing + DropsPerEnemy <= Enemies * DropsPerEnemy) {
            engine::Object& enemy = runtime.CreateObject("Enemy", root);
            enemy.SetLocalPosition({-300.0f + 60.0f * static_cast<float>(launched_++ % Enemies), -150, 0});
            auto& drop = enemy.AddComponent<EnemyDrop>();
            drop.DropList = {std::make_shared<TemporaryDropItem>(31), std::make_shared<TemporaryDropItem>(0)};
            defeated_ = engine::Ref<engine::Object>(enemy);
        }
        if (drops->ChildCount() < Prisms) Prism::Generate({-200.0f + 10.0f * static_cast<float>(drops->ChildCount()), -100}, 1);
    }

private:
    int launched_ = 0;
    engine::Ref<engine::Object> defeated_;
};

/// The field's frame on the sample battle: 40 characters with their shadows, the front line, ten
/// enemies' drops and 30 prisms in flight.
void BM_BattleFieldFrame(benchmark::State& state) {
    SampleBattle battle;
    if (!battle.Enter()) {
        state.SkipWithError("the sample battle scene did not load");
        return;
    }
    TemporaryData::QuestData().StageReward = {
        std::make_shared<MasterQuestReward>(31, 7, 0, net::wire::PresentType::Material, 1, 1, 0, 1)};
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* enemies = battle.runtime.Find("Enemies");
    for (int i = 0; manager && enemies && i < 40; ++i)
        if (engine::Object* character = manager->LoadCharacterEx("m", 1, "DefaultCharaMaterial", "wait", enemies))
            character->SetLocalPosition({-500.0f + 25.0f * static_cast<float>(i), -200.0f + 5.0f * static_cast<float>(i % 8), 0});
    battle.runtime.CreateObject("BusyField").AddComponent<BusyField>();
    // Let the drops and prisms reach their steady number before the frames are timed.
    StepFrames(battle.runtime, battle.clock, 150);
    MeasureFrameShare(state, battle.runtime);
    state.counters["prisms"] = static_cast<double>(Battle::Instance()->GetObject().Find(Prism::ParentPath)->ChildCount());
    state.counters["bouncing"] = static_cast<double>(battle.runtime.Find("DamagePopupRoot")->GetComponentsInChildren<DropBound>().size());
    state.counters["shadows"] = static_cast<double>(battle.runtime.Find("CanvasCharaShadow")->ChildCount());
}
BENCHMARK(BM_BattleFieldFrame)->Unit(benchmark::kMicrosecond);

/// One active skill's begin and end (each walks the whole scene) on a field the size of the largest
/// wave: six party members and eight enemies with their pause behaviours, drops bouncing, prisms in
/// flight and the HUD; the counter frame_share is the pair's time as a share of the 33 ms frame.
void BM_ActiveSkillPauseAndResume(benchmark::State& state) {
    SampleBattle battle;
    if (!battle.Enter()) {
        state.SkipWithError("the sample battle scene did not load");
        return;
    }
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* party = battle.runtime.Find("BattleParty");
    engine::Object* enemies = battle.runtime.Find("Enemies");
    if (!manager || !party || !enemies) {
        state.SkipWithError("the sample battle scene has no party or enemies");
        return;
    }
    const auto place = [&](engine::Object* parent, int count, float x) {
        std::vector<engine::Object*> placed;
        for (int i = 0; i < count; ++i)
            if (engine::Object* character = manager->LoadCharacterEx("m", 1, "DefaultCharaMaterial", "wait", parent)) {
                character->SetLocalPosition({x + 60.0f * static_cast<float>(i), -200.0f + 10.0f * static_cast<float>(i % 3), 0});
                if (!character->GetComponent<PauseBehaviour>()) character->AddComponent<PauseBehaviour>();
                placed.push_back(character);
            }
        return placed;
    };
    const std::vector<engine::Object*> members = place(party, 6, -450);
    place(enemies, 8, 50);
    if (members.empty()) {
        state.SkipWithError("no character could be loaded");
        return;
    }
    TemporaryData::QuestData().StageReward = {
        std::make_shared<MasterQuestReward>(31, 7, 0, net::wire::PresentType::Material, 1, 1, 0, 1)};
    battle.runtime.CreateObject("BusyField").AddComponent<BusyField>();
    StepFrames(battle.runtime, battle.clock, 150);
    constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        PauseManager::PauseForActiveSkillStart(members.front());
        PauseManager::ResumeForActiveSkillEnd();
        spent += std::chrono::steady_clock::now() - started;
    }
    PauseManager::ClearAll();
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / Frame;
    const std::function<std::size_t(const engine::Object&)> count = [&](const engine::Object& object) {
        std::size_t total = 1;
        for (const engine::Object* child : object.Children()) total += count(*child);
        return total;
    };
    std::size_t objects = 0;
    for (const engine::Object* root : battle.runtime.Roots()) objects += count(*root);
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_ActiveSkillPauseAndResume)->Unit(benchmark::kMicrosecond);

}  // namespace
