#pragma once
// The record every registered enemy carries: its battle status and the flags the other enemy and party
// steps read.

#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Component.h"

#include <memory>
#include <string>

class EnemyData final : public engine::Component {
public:
    /// While the enemy's hit points are not 0; false without a status (a boss hit area).
    bool IsAlive() const { return Data && Data->Hp() != 0; }
    /// The enemy may be chosen as a target.
    bool IsEnableTarget() const { return m_EnableTarget; }
    void SetIsEnableTarget(bool enable) { m_EnableTarget = enable; }

    /// The enemy's status; none on a boss hit area.
    std::shared_ptr<TemporaryBattleMonster> Data;
    /// The label of the enemy's placement.
    std::string Label;
    /// Hits do not stun the enemy.
    bool IsDisablePiyori = false;
    /// Hits knock the enemy back.
    bool IsKnockBack = false;
    /// The enemy keeps scrolling with the ground while its damage motion plays.
    bool IsDamageScroll = false;
    /// The enemy attacks when in range.
    bool IsAttack = false;
    /// The auto battle may aim at the enemy.
    bool IsAutoAttackTarget = false;

private:
    bool m_EnableTarget = true;
};
