#pragma once
// The status of one ordinary enemy of the running battle: its monster row, the panels of the attack it
// prepares, its lane, summon level, attack wait and drops.

#include "state/session/TemporaryBattleStatusBase.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryMonsterBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class TemporaryBattleMonster : public TemporaryBattleStatusBase {
public:
    /// The enemy of the single row of the battle record's monster base list with the id; none, logged,
    /// when the list has no such row or several.
    static std::shared_ptr<TemporaryBattleMonster> Create(int32_t statusId);
    /// Create, and the record appended to the battle record's monster list; none appends nothing.
    static std::shared_ptr<TemporaryBattleMonster> AddBattleMonster(int32_t statusId);
    explicit TemporaryBattleMonster(const TemporaryMonsterBase& row);

    int32_t BaseMaxHp() const override { return m_Status.hp; }
    int32_t BaseAttack() const override { return m_Status.attack; }
    int32_t BaseDefense() const override { return m_Status.defense; }
    int32_t BaseCriticalProb() const override { return m_Status.critical_prob; }
    int32_t BaseStunProb() const override { return m_Status.stun_prob; }
    int32_t BaseStunAtkProb() const override { return m_Status.stun_atk_prob; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return static_cast<Attribute>(m_Status.attribute); }
    int32_t Hit() const override { return HitWithBuffs(BaseHitProb(), BuffConditions::Tested); }
    int32_t BaseHitProb() const { return m_Status.hit_prob; }

    /// The panels of the attack pattern, as aimed at target character 0; every draw from BattleRandom.
    void SelectPanel();
    /// A copy: changing it leaves the record's panels.
    std::vector<int32_t> TargetPanelIdList() const { return m_SelectTargetPanel; }
    const TemporaryMonsterBase& MonsterStatus() const { return m_Status; }
    int32_t AttackType() const { return m_AttackType; }
    void SetAttackType(int32_t pattern) { m_AttackType = pattern; }

    int32_t AttackLine = 0;
    /// Raised by a boss's level-up of its summons.
    int32_t SummonLevel = 1;
    /// 0 to 1.
    float NormalizedAttackWaitTime = 0;
    /// Shared with the battle record's drop list, so that collecting one marks the record's.
    std::vector<std::shared_ptr<TemporaryDropItem>> DropList;

private:
    TemporaryMonsterBase m_Status;
    std::vector<int32_t> m_SelectTargetPanel;
    int32_t m_AttackType = 0;
};
