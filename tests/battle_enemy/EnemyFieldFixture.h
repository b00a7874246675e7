#pragma once
// A hand-built field for the enemy registry: the party tests' board (lanes 1 to 3 at world y -20, -320
// and -620), the lane objects, the start line, "Enemies" with its registry, the boss holder, the pop-up
// root, and enemies placed by hand with their records.

#include "../battle_party/BattlePartyFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "script/TvActionScriptResource.h"
#include "state/session/TemporaryMonsterBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace battle_enemy_testing {

struct EnemyFieldFixture : battle_party_testing::BattlePartyFixture {
    using EnemyNames = std::vector<std::string>;
    static constexpr float LaneY[] = {-20, -320, -620};

    void SetUp() override {
        BattlePartyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int lane = 0; lane < 3; ++lane)
            test.Create(std::string("Line") + static_cast<char>('A' + lane)).SetLocalPosition({0, LaneY[lane], 0});
        test.Create(EnemiesBehaviour::StartLineName).SetLocalPosition({700, 0, 0});
        bossGroup = &test.Create("BossGroup");
        bossHolder = &test.Create("Default", bossGroup);
        popupRoot = &test.Create(EnemiesBehaviour::PopupRootName, &test.Create("CanvasUI"));
        enemiesObject = &test.Create(EnemiesBehaviour::ObjectName);
        registry = &enemiesObject->AddComponent<EnemiesBehaviour>();
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink({});
        BattlePartyFixture::TearDown();
    }

    static TemporaryMonsterBase Row(int32_t id, std::string resource, int32_t hp = 100) {
        TemporaryMonsterBase row;
        row.id = id;
        row.resource_id = std::move(resource);
        row.hp = hp;
        row.interval_min = 2.0f;
        row.interval_max = 3.5f;
        return row;
    }

    /// A registered enemy at local (x, lane's y) with a record of that HP, targetable or not.
    engine::Object& Enemy(const std::string& name, float x, int lane, int32_t hp = 100, bool targetable = true) {
        engine::Object& enemy = test.Create(name, enemiesObject);
        enemy.SetLocalPosition({x, LaneY[lane - 1], 0});
        auto& data = enemy.AddComponent<EnemyData>();
        data.Data = std::make_shared<TemporaryBattleMonster>(Row(1, "m00001", 100));
        data.Data->SetHp(hp);
        data.SetIsEnableTarget(targetable);
        enemy.AddComponent<EnemyActionNormal>();
        registry->AddEnemy(enemy);
        return enemy;
    }
    /// A registered boss hit area (a record-less entry) on the lane.
    engine::Object& HitArea(const std::string& name, float x, int lane, bool targetable = true) {
        engine::Object& area = test.Create(name, enemiesObject);
        area.SetLocalPosition({x, LaneY[lane - 1], 0});
        area.AddComponent<EnemyData>().SetIsEnableTarget(targetable);
        registry->AddEnemy(area);
        return area;
    }
    /// A caller standing on the lane.
    engine::Object& Caller(int lane) {
        engine::Object& caller = test.Create("caller" + std::to_string(callers++));
        caller.SetPosition({0, LaneY[lane - 1], 0});
        return caller;
    }

    static std::vector<std::string> NamesOf(const std::vector<engine::Object*>& objects) {
        std::vector<std::string> names;
        for (const engine::Object* object : objects) names.push_back(object ? object->Name() : "none");
        return names;
    }
    static std::string NameOf(const engine::Object* object) { return object ? object->Name() : "none"; }
    /// The script text under the name in the scene's line cache.
    void LoadScriptText(const std::string& name, std::string text) {
        engine::TextAsset asset;
        asset.bytes = std::move(text);
        test.runtime.Find("TvActionScriptResource")->GetComponent<TvActionScriptResource>()->Load(name, &asset);
    }

    engine::Object* bossGroup = nullptr;
    engine::Object* bossHolder = nullptr;
    engine::Object* popupRoot = nullptr;
    engine::Object* enemiesObject = nullptr;
    EnemiesBehaviour* registry = nullptr;
    std::vector<std::string> logged;
    int callers = 0;
};

}  // namespace battle_enemy_testing
