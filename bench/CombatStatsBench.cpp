// The derived combat statistics a hit reads, computed afresh on every call: a party member with three
// equipment and three stone passives, a party of three whose formations left six buffs, eight timed
// buffs on the member, and an enemy with the same timed buffs.

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr std::array<EffectType, 8> TimedCodes{EffectType::ATK_UP,  EffectType::DEF_DOWN,    EffectType::CRT_UP,
                                               EffectType::STUN_UP, EffectType::ANTI_WATER, EffectType::PRISM_UP,
                                               EffectType::SLOW,    EffectType::DAMAGE_CUT};

struct Enemy : TemporaryBattleStatusBase {
    int32_t BaseMaxHp() const override { return 5000; }
    int32_t BaseAttack() const override { return 300; }
    int32_t BaseDefense() const override { return 200; }
    int32_t BaseCriticalProb() const override { return 50; }
    int32_t BaseStunProb() const override { return 10; }
    int32_t BaseStunAtkProb() const override { return 5; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return Attribute::Water; }
};

std::shared_ptr<const MasterOriginalSkillActive> ActiveRow(EffectType code, float value) {
    return std::make_shared<const MasterOriginalSkillActive>(1, code, 10.0f, RangeType::Own, value,
                                                             MasterOriginalSkillEffect::Conditions{});
}

std::shared_ptr<const MasterOriginalSkillPassive> PassiveRow(EffectType code, float value) {
    return std::make_shared<const MasterOriginalSkillPassive>(1, code, RangeType::Own, value,
                                                              MasterOriginalSkillEffect::Conditions{});
}

template <typename Combatant>
void AddTimedBuffs(Combatant& combatant) {
    for (const EffectType code : TimedCodes)
        combatant.buffList.push_back(TemporaryBattleBuff(ActiveRow(code, 0.1f), 1, 0, 0, 0, 1.2f));
}

/// The party in the running battle record; the first member is the one measured.
std::shared_ptr<TemporaryBattleCharacter> MakeParty() {
    MasterData::Reset();
    TemporaryData::Reset();
    MasterChara::Columns columns;
    columns.id = 10001;
    columns.attribute = Attribute::Fire;
    columns.attack_type = AttackType::Attack;
    columns.attack_range = AttackRange::Long;
    MasterData::charaList().insert_or_assign(10001, std::make_shared<const MasterChara>(columns));
    MasterData::equipmentList().insert_or_assign(
        30001, std::make_shared<const MasterEquipment>(30001, 1, "", EquipmentCategory::Weapon, Rarity::R,
                                                       AttackType::Attack, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0.0f, 0, 0, 0,
                                                       0, 0, "", 0));
    auto& party = TemporaryData::BattleData().characterList;
    for (int32_t index = 0; index < 3; ++index) {
        const int32_t stoneId = 20001 + index;
        MasterData::formationPatternList().insert_or_assign(
            index + 1, std::make_shared<const MasterFormationPattern>(index + 1, 1, 5, 9));
        MasterData::elementSkillActive().insert_or_assign(
            stoneId, std::make_shared<const MasterElementSkillActive>(stoneId, "", "", index + 1, 20.0f,
                                                                      MasterOriginalSkillContents::Contents{}));
        MasterData::elementStoneList().insert_or_assign(
            stoneId, std::make_shared<const MasterElementStone>(stoneId, "", Attribute::Fire, Rarity::R, stoneId, 0.0f,
                                                                10, 0, 0, 0, 0, ""));
        auto member = std::make_shared<TemporaryBattleCharacter>();
        member->m_MasterCharaId = 10001;
        member->m_MasterElementStoneId = stoneId;
        member->m_BaseAttack = 800;
        member->m_BaseDefense = 500;
        member->m_BaseMaxHp = 3000;
        member->m_partyIndex = index;
        member->SetLastPanelMoveData(PcMoveData({}, 4));
        for (int32_t slot = 0; slot < 3; ++slot) member->m_Equipments.push_back({30001, 50, 40, 30, 5, 0, 0});
        for (const EffectType code : {EffectType::ATK_UP, EffectType::EQUIPMENT_LAST_ATK_UP, EffectType::CRT_UP})
            member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(PassiveRow(code, 0.1f), 5));
        for (const EffectType code : {EffectType::DEF_UP, EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP, EffectType::EVA_UP})
            member->staticStoneBuffList.push_back(TemporaryBattleBuff(PassiveRow(code, 0.1f)));
        for (const EffectType code : {EffectType::ATK_UP, EffectType::DEF_UP})
            TemporaryData::BattleData().formationBuffInfoList.push_back(
                {index, TemporaryBattleBuff(ActiveRow(code, 0.2f), 3, index, 0, 0, 1.1f)});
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
    Enemy enemy;
    AddTimedBuffs(enemy);
    for (auto _ : state) benchmark::DoNotOptimize(HitReads(*member, enemy));
}
BENCHMARK(BM_MemberHitsEnemy);

void BM_EnemyHitsMember(benchmark::State& state) {
    const auto member = MakeParty();
    Enemy enemy;
    AddTimedBuffs(enemy);
    for (auto _ : state) benchmark::DoNotOptimize(HitReads(enemy, *member));
}
BENCHMARK(BM_EnemyHitsMember);

}  // namespace
