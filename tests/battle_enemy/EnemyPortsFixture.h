#pragma once
// The walk fixture with the battle's components registered, the field and enemies ports the enemies'
// scripts reach, and the shadow canvas their gauges hang under.

#include "EnemyActionWalkFixture.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BattleEnemies.h"
#include "battle/flow/BattleField.h"
#include "script/CharacterManager.h"

#include <string>

namespace battle_enemy_testing {

struct EnemyPortsFixture : EnemyActionWalkFixture {
    void SetUp() override {
        EnemyActionWalkFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterBattleComponents(test.runtime.Registry());
        SetBattleFieldPort(&field);
        SetBattleEnemyPort(&enemies);
        test.Create(std::string(CharacterManager::ShadowCanvasName));
    }
    void TearDown() override {
        SetBattleEnemyPort(nullptr);
        SetBattleFieldPort(nullptr);
        EnemyActionWalkFixture::TearDown();
    }

    BattleField field;
    BattleEnemies enemies;
};

}  // namespace battle_enemy_testing
