// The combat formulas per hit and for a frame of 100 hits (the counter frame_share: the share of the
// 33 ms frame at 30 frames a second): the normal attack of a fully buffed party member on an enemy
// (three equipment passives, three stone passives, four formation buffs, ten timed buffs) and a skill
// hit of an eight-row skill.

#include "BuffedMemberRows.h"
#include "FixedStatsCombatant.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/BattleRandom.h"
#include "content/MasterCharaSkillActive.h"
#include "engine/Random.h"
#include "state/session/TemporaryBattleData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

constexpr int HitsPerFrame = 100;
constexpr double FrameSeconds = 1.0 / 30;

constexpr std::array<EffectType, 10> TimedCodes{
    EffectType::ATK_UP,  EffectType::DEF_DOWN,  EffectType::CRT_UP,     EffectType::STUN_UP,    EffectType::PRISM_UP,
    EffectType::EVA_UP,  EffectType::SLOW,      EffectType::DAMAGE_CUT, EffectType::ATK_UP,     EffectType::CRT_UP};

constexpr FixedStatsCombatant::Stats BenchEnemyStats{50000, 600, 300, 50, 10, 5, Attribute::Wind};

using bench_rows::ActiveRow;

/// The battle record's party of one with its four formation buffs, and the member with its ten timed
/// buffs.
std::shared_ptr<TemporaryBattleCharacter> FullyBuffedMember() {
    bench_rows::ResetWithCharaAndWeapon();
    bench_rows::AddStone(20001, 1);
    auto member = bench_rows::EquippedMember(20001, 0);
    member->m_BaseAttack = 2400;
    member->m_BaseDefense = 900;
    member->m_BaseMaxHp = 8000;
    member->m_BaseCriticalProb = 100;
    member->SetHp(6000);
    for (const EffectType code : {EffectType::ATK_UP, EffectType::DEF_UP, EffectType::CRT_UP, EffectType::STUN_UP})
        TemporaryData::BattleData().formationBuffInfoList.push_back(
            {0, TemporaryBattleBuff(ActiveRow(code, 0.2f), 3, 0, 0, 0, 1.1f)});
    for (const EffectType code : TimedCodes)
        member->buffList.push_back(TemporaryBattleBuff(ActiveRow(code, 0.05f), 3, 0, 0, 0, 1.2f));
    TemporaryData::BattleData().characterList.push_back(member);
    return member;
}

/// Eight effect rows, every one of them read by the skill hit; one holds only against Water.
std::shared_ptr<const MasterCharaSkillActive> EightRowSkill() {
    const std::array rows{ActiveRow(EffectType::DAMAGE, 1.2f, 101),
                          ActiveRow(EffectType::DAMAGE, 0.8f, 102, SpecialCondition::TargetAttribute, 2),
                          ActiveRow(EffectType::DAMAGE_UP_NOW_HP_HIGH, 4, 103),
                          ActiveRow(EffectType::DAMAGE_UP_NOW_HP_LOW, 3.5f, 104),
                          ActiveRow(EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, 3, 105),
                          ActiveRow(EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, 4.5f, 106),
                          ActiveRow(EffectType::STUN_ATTACK, 0.2f, 107),
                          ActiveRow(EffectType::ATK_UP, 0.3f, 108)};
    MasterOriginalSkillContents::Contents contents{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MasterData::originalSkillActive().insert_or_assign(rows[i]->id(), rows[i]);
        contents[i] = rows[i]->id();
    }
    return std::make_shared<const MasterCharaSkillActive>(900, "", 3, "", contents);
}

/// The members and the draws every benchmark hits with.
struct BenchHits {
    BenchHits() : member(FullyBuffedMember()), skill(EightRowSkill()) {
        for (const EffectType code : {EffectType::DEF_UP, EffectType::DEF_DOWN, EffectType::DAMAGE_CUT})
            enemy.buffList.push_back(TemporaryBattleBuff(ActiveRow(code, 0.1f), 1, 0, 0, 0, 1));
        enemy.SetHp(30000);
        action.ActionAttribute = member->BaseAttribute();
        action.IsAttackLast = true;
        BattleRandom::Use(&random);
    }
    ~BenchHits() {
        BattleRandom::Reset();
        TemporaryData::Reset();
        MasterData::Reset();
    }
    BattleCalc::DamageData Attack() const { return BattleCalc::BattleDamage(*member, action, enemy, true); }
    BattleCalc::DamageData Skill() const { return BattleCalc::PcToEnemyDamage(skill.get(), *member, enemy, false, true, 1.5f); }

    std::shared_ptr<TemporaryBattleCharacter> member;
    std::shared_ptr<const MasterCharaSkillActive> skill;
    FixedStatsCombatant enemy{BenchEnemyStats};
    BattleCalc::CharaActionData action;
    engine::Random random{56};
};

template <typename Hit>
void PerFrame(benchmark::State& state, Hit hit) {
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < HitsPerFrame; ++i) benchmark::DoNotOptimize(hit());
        spent += std::chrono::steady_clock::now() - started;
    }
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / FrameSeconds;
}

void BM_BattleDamageOfAFullyBuffedMember(benchmark::State& state) {
    const BenchHits hits;
    for (auto _ : state) benchmark::DoNotOptimize(hits.Attack());
}
BENCHMARK(BM_BattleDamageOfAFullyBuffedMember);

void BM_BattleDamageFrameOf100Hits(benchmark::State& state) {
    const BenchHits hits;
    PerFrame(state, [&] { return hits.Attack(); });
}
BENCHMARK(BM_BattleDamageFrameOf100Hits);

void BM_PcToEnemyDamageOfAnEightRowSkill(benchmark::State& state) {
    const BenchHits hits;
    for (auto _ : state) benchmark::DoNotOptimize(hits.Skill());
}
BENCHMARK(BM_PcToEnemyDamageOfAnEightRowSkill);

void BM_PcToEnemyDamageFrameOf100Hits(benchmark::State& state) {
    const BenchHits hits;
    PerFrame(state, [&] { return hits.Skill(); });
}
BENCHMARK(BM_PcToEnemyDamageFrameOf100Hits);

}  // namespace
