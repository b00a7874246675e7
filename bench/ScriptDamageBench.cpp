// The busiest frame of a three-hit skill on ten targets: its last hit, which deals the damage, spawns
// an effect on every target and schedules the totals, and the frame that plays the totals. The ports
// answer as a battle would, with statuses and receivers of their own. The counter frame_share is a
// frame's time as a share of the 33 ms frame at 30 frames a second.

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "script/BattleRulesPort.h"
#include "script/CharaDamage.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Targets = 10;

struct BenchStatus final : TemporaryBattleStatusBase {
    BenchStatus() { hp = 100000; }
    int32_t BaseMaxHp() const override { return 1000000; }
    int32_t BaseAttack() const override { return 300; }
    int32_t BaseDefense() const override { return 120; }
    int32_t BaseCriticalProb() const override { return 0; }
    int32_t BaseStunProb() const override { return 0; }
    int32_t BaseStunAtkProb() const override { return 0; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return {}; }
};

struct BenchReceiver final : CharaDamage {
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};

/// A battle's side of the ports: a formula over the statuses, receivers that take the HP off.
struct BenchBattle final : BattleRulesPort, BattleEnemyPort, BattlePartyPort {
    DamageData PcToEnemyDamage(const MasterCharaSkillActive*, const TemporaryBattleStatusBase& attacker,
                               const TemporaryBattleStatusBase& target, bool critical, bool, float rate) const override {
        DamageData damage;
        damage.Damage = static_cast<int32_t>(static_cast<float>(attacker.Attack() * 3 - target.Defense()) * rate);
        damage.IsCritical = critical;
        damage.AttackerIsPc = true;
        return damage;
    }
    std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& object) const override {
        return statuses.at(&object);
    }
    CharaDamage* AddEnemyDamage(engine::Object& object) override {
        auto* receiver = object.GetComponent<CharaDamage>();
        return receiver ? receiver : &object.AddComponent<BenchReceiver>();
    }
    void setDamage(engine::Object& object, const DamageData& damage, bool) override {
        TemporaryBattleStatusBase& status = *statuses.at(&object);
        status.SetHp(status.Hp() - damage.Damage);
    }
    std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object&) const override { return member; }
    int32_t LastBurstDamage() const override { return lastBurst; }
    void SetLastBurstDamage(int32_t damage) override { lastBurst = damage; }

    std::map<const engine::Object*, std::shared_ptr<TemporaryBattleStatusBase>> statuses;
    std::shared_ptr<TemporaryBattleStatusBase> member = std::make_shared<BenchStatus>();
    int32_t lastBurst = 0;
};

void SkillLastHitFrame(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::RegisterEngineComponents(runtime.Registry());
    RegisterScriptComponents(runtime.Registry());
    runtime.CreateObject("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
    runtime.CreateObject("CharacterManager").AddComponent<CharacterManager>();
    const engine::Object& effects = runtime.CreateObject("Effects");
    runtime.CreateObject("CanvasBeforeUI");
    auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
    engine::TextAsset text;
    text.bytes = "[SKILL]\n0 self hit damage_performance 0\n0 self hit damage_performance 0\n"
                 "0 self hit damage_performance 0\n";
    cache.Load("Bench", &text);
    BenchBattle battle;
    SetBattleRulesPort(&battle);
    SetBattleEnemyPort(&battle);
    SetBattlePartyPort(&battle);
    auto& player = runtime.CreateObject("Player").AddComponent<TvActionScript>();
    player.Setup("Bench", nullptr);
    for (int i = 0; i < Targets; ++i) {
        engine::Object& enemy = runtime.CreateObject("enemy" + std::to_string(i));
        enemy.SetLocalPosition({400.0f + 30.0f * static_cast<float>(i), 20.0f * static_cast<float>(i), 0});
        battle.statuses[&enemy] = std::make_shared<BenchStatus>();
        player.HitTargetList.emplace_back(enemy);
    }
    std::chrono::duration<double> busiest{};
    for (auto _ : state) {
        // The first two hits and the spent frames of the one before, outside the timing.
        state.PauseTiming();
        player.LoadAction("SKILL");
        for (int hit = 0; hit < 2; ++hit) player.TargetDamagePerformance(0);
        runtime.Step(30);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        player.TargetDamagePerformance(0);
        player.SetHitEffect("e00001", 0, 0, 1, 1, -30, 30, 0.5f);
        runtime.Step();
        const auto hit = std::chrono::steady_clock::now() - started;
        if (effects.ChildCount() != Targets) state.SkipWithError("the hit effects were not made");
        runtime.Step(2);
        const auto totalStarted = std::chrono::steady_clock::now();
        runtime.Step();
        busiest += std::max<std::chrono::duration<double>>(hit, std::chrono::steady_clock::now() - totalStarted);
    }
    const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
    state.counters["frame_share"] = busiest.count() / static_cast<double>(state.iterations()) / frame;
    SetBattleRulesPort(nullptr);
    SetBattleEnemyPort(nullptr);
    SetBattlePartyPort(nullptr);
    AssetBundleCache::Reset();
}
BENCHMARK(SkillLastHitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
