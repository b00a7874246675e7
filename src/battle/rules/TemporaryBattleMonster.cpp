/*
 * Builds an enemy's status from its monster row, starting at the row's full HP and attack pattern,
 * and draws the panels it will attack.
 */
#include "battle/rules/TemporaryBattleMonster.h"

#include "battle/rules/BattleRandom.h"
#include "battle/rules/MonsterBaseRow.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

std::shared_ptr<TemporaryBattleMonster> TemporaryBattleMonster::Create(int32_t statusId) {
    const auto row = SingleMonsterBaseRow(statusId, "enemy");
    return row ? std::make_shared<TemporaryBattleMonster>(*row) : nullptr;
}

std::shared_ptr<TemporaryBattleMonster> TemporaryBattleMonster::AddBattleMonster(int32_t statusId) {
    auto monster = Create(statusId);
    // The battle record and the caller share one object, so later changes to its HP or panels show
    // in both.
    if (monster) TemporaryData::BattleData().monsterList.push_back(monster);
    return monster;
}

TemporaryBattleMonster::TemporaryBattleMonster(const TemporaryMonsterBase& row)
    : m_Status(row), m_AttackType(row.target_panel) {
    hp = row.hp;
}

void TemporaryBattleMonster::SelectPanel() {
    m_SelectTargetPanel = SelectAttackPanel(m_AttackType, 0, BattleRandom::Source());
}
