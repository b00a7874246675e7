#pragma once
// The data behaviour of an enemy.

#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Component.h"

#include <memory>

class EnemyData final : public engine::Component {
public:
    /// While the enemy's hit points are not 0; false without a status.
    bool IsAlive() const { return Data && Data->Hp() != 0; }

    /// The enemy's status; none until its wave sets it.
    std::shared_ptr<TemporaryBattleMonster> Data;
};
