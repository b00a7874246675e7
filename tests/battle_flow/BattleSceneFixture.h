#pragma once
// The battle scene for tests: the start scene on the sample bundles, a home stand-in, then the
// switch to the battle, preloaded as the client does, up to the battle view's first frame.

#include "battle/BattleComponents.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Battle.h"
#include "battle/flow/ShadowBehaviour.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Runtime.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/TimeUtil.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/StartScene.h"
#include "state/PlayerCaches.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"
#include "support/FrameBudget.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace battle_flow_testing {

/// The client's answer to the scene manager: the battle's own preload.
class BattlePreloadNeighbours final : public SceneNeighbours {
public:
    std::optional<engine::Routine> BattlePreload() override {
        ++preloads;
        return Battle::Preload();
    }
    int preloads = 0;
};

inline constexpr const char* SampleBundlesVariable = "CLIENT_SAMPLE_BUNDLES";

inline void ResetBattleSceneStores() {
    AssetBundleCache::Reset();
    InputListener::Reset();
    PlayerCaches::Reset();
    TemporaryData::Reset();
    TimeUtil::Reset();
    TvActionScript::Reset();
    Battle::Reset();
    CharacterBuffStatus::Reset();
    FormationPanelTapHandler::Reset();
    ShadowBehaviour::Reset();
}

/// Clean stores, the sample bundles as resources, every component kind of the client's scenes on the
/// runtime, and the battle's preload as the scene neighbour. The sample folder must be set.
inline void PrepareBattleScene(engine::Runtime& runtime, SceneNeighbours& neighbours) {
    ResetBattleSceneStores();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(
        std::filesystem::path(std::getenv(SampleBundlesVariable)).parent_path()));
    ASSERT_TRUE(AssetBundleCache::LoadResidents());
    engine::ComponentRegistry& registry = runtime.Registry();
    engine::RegisterEngineComponents(registry);
    RegisterShellControls(registry);
    RegisterShellViews(registry);
    RegisterSceneViews(registry);
    RegisterScriptComponents(registry);
    RegisterBattleComponents(registry);
    SetSceneNeighbours(&neighbours);
}

class BattleSceneTest : public testing::Test {
protected:
    /// Frames a bundle load may take at most: bundles are read on a worker thread.
    static constexpr int LoadFrames = 30 * 60;

    void SetUp() override {
        if (!std::getenv(SampleBundlesVariable))
            GTEST_SKIP() << SampleBundlesVariable << " is not set (run through ctest)";
        PrepareBattleScene(test.runtime, neighbours);
    }
    void TearDown() override {
        SetSceneNeighbours(nullptr);
        ResetBattleSceneStores();
    }

    /// Steps until the condition holds; false once maxFrames frames and their worth of real time are spent.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = LoadFrames) {
        for (testing_support::FrameBudget budget(maxFrames); budget.Next();) {
            if (condition()) return true;
            test.Step();
            std::this_thread::yield();
        }
        return condition();
    }
    /// The start scene, a home stand-in, then the switch to the battle up to its view's creation.
    Battle* EnterBattle() {
        manager = &BuildStartScene(test.runtime);
        manager->NextScene(SceneList::Scene::MyPage);
        if (!StepUntil([&] { return !manager->Switching(); })) return nullptr;
        manager->NextScene(SceneList::Scene::Battle);
        StepUntil([] { return Battle::Instance() != nullptr; });
        return Battle::Instance();
    }
    /// An enemy far off that never falls, which keeps the battle fighting.
    void AddFarEnemy() {
        engine::Object& enemy = test.Create("m00001", Find("Enemies"));
        TemporaryMonsterBase base;
        base.hp = 1000000;
        enemy.AddComponent<EnemyData>().Data = std::make_shared<TemporaryBattleMonster>(base);
        enemy.SetPosition({5000, 0, 0});
        ASSERT_NE(EnemiesBehaviour::Instance(), nullptr);
        EnemiesBehaviour::Instance()->AddEnemy(enemy);
    }
    /// Fire members of full HP 100 with their master rows, ids from firstId up, added to the battle
    /// record; their rows go again with RemoveMembers.
    static void AddMembers(int32_t firstId, int32_t count, AttackRange range = AttackRange::Short) {
        auto& party = TemporaryData::BattleData().CharacterList();
        for (int32_t i = 0; i < count; ++i) {
            MasterChara::Columns columns;
            columns.id = firstId + i;
            columns.attribute = Attribute::Fire;
            columns.attack_range = range;
            MasterData::charaList().insert_or_assign(columns.id, std::make_shared<const MasterChara>(columns));
            auto record = std::make_shared<TemporaryBattleCharacter>();
            record->m_MasterCharaId = columns.id;
            record->m_BaseMaxHp = 100;
            record->SetHp(100);
            party.push_back(record);
        }
    }
    static void RemoveMembers(int32_t firstId, int32_t count) {
        for (int32_t i = 0; i < count; ++i) MasterData::charaList().erase(firstId + i);
    }
    /// Steps until the header has slid in to its place and the HUD's slide players are gone, as the
    /// character menu waits for.
    bool StepUntilHudAtRest() {
        return StepUntil([] {
            const Battle* battle = Battle::Instance();
            return battle && !battle->IsSlidingOrOut();
        });
    }
    engine::Object* Find(const char* path) const {
        Battle* battle = Battle::Instance();
        return battle ? battle->GetObject().Find(path) : nullptr;
    }

    testing_support::TestRuntime test;
    BattlePreloadNeighbours neighbours;
    Talvane::SceneManager* manager = nullptr;
};

}  // namespace battle_flow_testing
