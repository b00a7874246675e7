// The derived combat statistics a hit reads, computed afresh on every call: a party member with three
// equipment and three stone passives, a party of three whose formations left six buffs, eight timed
// buffs on the member, and an enemy with the same timed buffs.

#include "BuffedMemberRows.h"
#include "FixedStatsCombatant.h"
#include "state/session/TemporaryBattleData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr std::array<EffectType, 8> TimedCodes{EffectType::ATK_UP,  EffectType::DEF_DOWN,    EffectType::CRT_UP,
                                               EffectType::STUN_UP, EffectType::ANTI_WATER, EffectType::PRISM_UP,
                                               EffectType::SLOW,    EffectType::DAMAGE_CUT};

constexpr FixedStatsCombatant::Stats EnemyStats{5000, 300, 200, 50, 10, 5, Attribute::Water};

template <typename Combatant>
void AddTimedBuffs(Combatant& combatant) {
    for (const EffectType code : TimedCodes)
        combatant.buffList.push_back(TemporaryBattleBuff(bench_rows::ActiveRow(code, 0.1f), 1, 0, 0, 0, 1.2f));
}

/// The party in the running battle record; the first member is the one measured.
std::shared_ptr<TemporaryBattleCharacter> MakeParty() {
    bench_rows::ResetWithCharaAndWeapon();
    auto& party = TemporaryData::BattleData().characterList;
    for (int32_t index = 0; index < 3; ++index) {
        const int32_t stoneId = 20001 + index;
        bench_rows::AddStone(stoneId, index + 1);
        auto member = bench_rows::EquippedMember(stoneId, index);
        member->m_BaseAttack = 800;
        member->m_BaseDefense = 500;
        member->m_BaseMaxHp = 3000;
        for (const EffectType code : {EffectType::ATK_UP, EffectType::DEF_UP})
            TemporaryData::BattleData().formationBuffInfoList.push_back(
                {index, TemporaryBattleBuff(bench_rows::ActiveRow(code, 0.2f), 3, index, 0, 0, 1.1f)});
        party.push_back(std::move(member));
    }
    AddTimedBuffs(*party.front());
    return party.front();
}

/// What one hit of the damage formula reads of its attacker and its target.
int64_t HitReads(const TemporaryBattleStatusBase& attacker, const TemporaryBattleStatusBase& target) {
    return int64_t{attacker.Attack()} + attacker.AttrAtkUpProb() + target.AttrDefUpProb() + target.AttrDefDownProb() +
           target.Defense() + static_cast<int64_t>(attacker.GetAttrDamage(target.BaseAttribute())) +
           attacker.CriticalUpProb() + target.GetDamageCutProb() +
           static_cast<int64_t>(target.GetAttrResist(attacker.BaseAttribute())) + attacker.AtkStunUpProb() +
           target.DefStunUpProb() + attacker.Hit() + target.Avoidance() + attacker.PrismDrop();
}

void BM_MemberAttack(benchmark::State& state) {
    const auto member = MakeParty();
    for (auto _ : state) benchmark::DoNotOptimize(member->Attack());
}
BENCHMARK(BM_MemberAttack);

void BM_MemberCriticalUpProb(benchmark::State& state) {
    const auto member = MakeParty();
    for (auto _ : state) benchmark::DoNotOptimize(member->CriticalUpProb());
}
BENCHMARK(BM_MemberCriticalUpProb);

void BM_MemberHitsEnemy(benchmark::State& state) {
    const auto member = MakeParty();
    FixedStatsCombatant enemy{EnemyStats};
    AddTimedBuffs(enemy);
    for (auto _ : state) benchmark::DoNotOptimize(HitReads(*member, enemy));
}
BENCHMARK(BM_MemberHitsEnemy);

void BM_EnemyHitsMember(benchmark::State& state) {
    const auto member = MakeParty();
    FixedStatsCombatant enemy{EnemyStats};
    AddTimedBuffs(enemy);
    for (auto _ : state) benchmark::DoNotOptimize(HitReads(enemy, *member));
}
BENCHMARK(BM_EnemyHitsMember);

}  // namespace
