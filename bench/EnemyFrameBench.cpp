// The enemy side of one battle frame (the counter frame_share: the share of the 33 ms frame at 30
// frames a second): 30 enemies in three lanes, walking, a third of them changing lanes, a third held
// by a hit (flash, shake, knockback and the recovery), with the trigger contacts of their colliders
// against the front line, plus the party's target queries of a frame (five members asking for the
// foremost, hindmost and nearest enemy of their lane and the enemies around their target).

#include "FrameShare.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/BoxCollider2D.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/CharacterStatus.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EnemyCount = 30;
constexpr int MemberCount = 5;
constexpr float LaneHeight = 120;

/// The party's side of the frame as the enemies see it: three hits and every member's target queries.
class EnemyFrameParty final : public engine::Component {
public:
    EnemiesBehaviour* registry = nullptr;
    std::vector<engine::Ref<engine::Object>> enemies;
    std::vector<engine::Object*> members;

protected:
    void Update() override {
        for (int hit = 0; hit < 3; ++hit) {
            DamageData damage;
            damage.Damage = 1;
            damage.PrismDropProb = 100;
            if (engine::Object* enemy = enemies[static_cast<std::size_t>(next++ % EnemyCount)].Get())
                EnemyDamageBehavior::Hit(*enemy, damage, false);
        }
        for (engine::Object* member : members) {
            engine::Object* front = registry->GetMostFrontEnemy(*member);
            benchmark::DoNotOptimize(registry->GetMostBackEnemy(*member));
            benchmark::DoNotOptimize(registry->GetEnemyPurlieus(front, 150));
            benchmark::DoNotOptimize(registry->GetNearestEnemyInSameLine(1 + next % 3, true));
        }
    }

private:
    int next = 0;
};

class EnemyFrameField {
public:
    EnemyFrameField() {
        TemporaryData::Reset();
        engine::Object& holder = runtime.CreateObject(EnemiesBehaviour::ObjectName);
        party = &runtime.CreateObject("Party").AddComponent<EnemyFrameParty>();
        party->registry = &holder.AddComponent<EnemiesBehaviour>();
        engine::Object& front = runtime.CreateObject(FrontLineCollider::ObjectName);
        front.AddComponent<FrontLineCollider>();
        front.AddComponent<engine::BoxCollider2D>().SetSize({20, 1000});
        for (int i = 0; i < EnemyCount; ++i) AddEnemy(i, holder);
        for (int i = 0; i < MemberCount; ++i) {
            engine::Object& member = runtime.CreateObject("Member" + std::to_string(i));
            member.SetLocalPosition({-300.0f + 40 * static_cast<float>(i), -LaneHeight * static_cast<float>(i % 3), 0});
            party->members.push_back(&member);
        }
    }

    engine::Runtime& Runtime() { return runtime; }

private:
    void AddEnemy(int index, engine::Object& holder) {
        const TemporaryMonsterBase row(1, 1, "m1", 0, "m00001", 1, "", 1 << 30, 10, 0, 100, 0, 1, 2, 10, 0, 0, 0, 0);
        auto record = std::make_shared<TemporaryBattleMonster>(row);
        engine::Object& enemy = runtime.CreateObject("Enemy", &holder);
        enemy.SetLocalPosition({100.0f + 30 * static_cast<float>(index), -LaneHeight * static_cast<float>(index % 3), 0});
        runtime.CreateObject("Body", &enemy);
        runtime.CreateObject("damage", &enemy);
        enemy.AddComponent<EnemyData>().Data = record;
        enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        auto& action = enemy.AddComponent<EnemyActionNormal>();
        action.m_SpeedX = action.m_DefaultSpeed = -2;
        action.FirstWait = false;
        enemy.AddComponent<EnemyCollider>();
        enemy.AddComponent<engine::BoxCollider2D>().SetSize({80, 30});
        if (index % 3 == 1) enemy.AddComponent<EnemyActionLineMoveByDot>().m_Add = 4;
        party->registry->AddEnemy(enemy);
        party->enemies.emplace_back(&enemy);
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    EnemyFrameParty* party = nullptr;
};

void BM_EnemyFrame(benchmark::State& state) {
    EnemyFrameField field;
    MeasureFrameShare(state, field.Runtime());
}
BENCHMARK(BM_EnemyFrame);

}  // namespace
