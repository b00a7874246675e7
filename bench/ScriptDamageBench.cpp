// The busiest frame of a three-hit skill on ten targets: its last hit, which deals the damage, spawns
// an effect on every target and schedules the totals, and the frame that plays the totals. The ports
// answer as a battle would, with statuses and receivers of their own. The counter frame_share is a
// frame's time as a share of the 33 ms frame at 30 frames a second. A second benchmark times five
// players laying lines of effects while they hit.

#include "FixedStatsCombatant.h"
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

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Targets = 10;

struct BenchStatus final : FixedStatsCombatant {
    BenchStatus() : FixedStatsCombatant({1000000, 300, 120, 0, 0, 0, {}}) { hp = 100000; }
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

/// The runtime with the character manager, the scheduler's scene objects, the script cache and the
/// battle's ports, and the players' ten targets.
struct DamageBenchScene {
    explicit DamageBenchScene(const std::string& script) : runtime(clock, engine::NullRenderer::Instance()) {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScriptComponents(runtime.Registry());
        runtime.CreateObject("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        runtime.CreateObject("CharacterManager").AddComponent<CharacterManager>();
        for (const char* name : {"Effects", "CanvasBeforeUI", "dm", "BattleParty"}) runtime.CreateObject(name);
        auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        engine::TextAsset text;
        text.bytes = script;
        cache.Load("Bench", &text);
        SetBattleRulesPort(&battle);
        SetBattleEnemyPort(&battle);
        SetBattlePartyPort(&battle);
        for (int i = 0; i < Targets; ++i) {
            engine::Object& enemy = runtime.CreateObject("enemy" + std::to_string(i));
            enemy.SetLocalPosition({400.0f + 30.0f * static_cast<float>(i), 20.0f * static_cast<float>(i), 0});
            battle.statuses[&enemy] = std::make_shared<BenchStatus>();
            targets.emplace_back(enemy);
        }
    }
    ~DamageBenchScene() {
        SetBattleRulesPort(nullptr);
        SetBattleEnemyPort(nullptr);
        SetBattlePartyPort(nullptr);
        AssetBundleCache::Reset();
    }
    DamageBenchScene(const DamageBenchScene&) = delete;
    DamageBenchScene& operator=(const DamageBenchScene&) = delete;

    /// A player of the script on an object of its own, aiming at the targets.
    TvActionScript& Player(const std::string& name) {
        auto& player = runtime.CreateObject(name).AddComponent<TvActionScript>();
        player.Setup("Bench", nullptr);
        player.HitTargetList = targets;
        return player;
    }

    engine::ManualClock clock;
    engine::Runtime runtime;
    BenchBattle battle;
    std::vector<engine::Ref<engine::Object>> targets;
};

void SkillLastHitFrame(benchmark::State& state) {
    DamageBenchScene scene("[SKILL]\n0 self hit damage_performance 0\n0 self hit damage_performance 0\n"
                           "0 self hit damage_performance 0\n");
    engine::Runtime& runtime = scene.runtime;
    const engine::Object& effects = *runtime.Find("Effects");
    TvActionScript& player = scene.Player("Player");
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
}
BENCHMARK(SkillLastHitFrame)->Unit(benchmark::kMicrosecond);

constexpr int LinePlayers = 5;

/// The frame in which five players each play a skill's first lines: a line of 20 elements (475
/// units at 100 a second, one element every 0.25 s), a hit effect and a damage hit on all ten targets.
void LineAndHitFrame(benchmark::State& state) {
    DamageBenchScene scene("[SKILL]\n0 self line_start pos world 0 0\n0 self line_end pos world 475 0\n"
                           "0 self line_speed 100\n0 self line_span 0.25\n0 self line_life_time 0.5\n"
                           "0 self line_create e00001\n0 self hit effect_only e00001 0 0 1 1 10 -30 30 0.5\n"
                           "0 self hit damage_performance 1\n[IDLE]\n");
    engine::Runtime& runtime = scene.runtime;
    std::vector<TvActionScript*> players;
    for (int i = 0; i < LinePlayers; ++i) players.push_back(&scene.Player("Player" + std::to_string(i)));
    const engine::Object& effects = *runtime.Find("Effects");
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        // The elements still due are cancelled with the section, and the spent effects go, untimed.
        state.PauseTiming();
        for (TvActionScript* player : players) player->LoadAction("IDLE");
        runtime.Step(30);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        for (TvActionScript* player : players) player->LoadAction("SKILL");
        runtime.Step();
        spent += std::chrono::steady_clock::now() - started;
        if (effects.ChildCount() != LinePlayers * Targets) state.SkipWithError("the hit effects were not made");
    }
    const double frame = 1.0 / engine::Runtime::DefaultFrameRate;
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / frame;
}
BENCHMARK(LineAndHitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
