#pragma once
// Master rows placed by hand for the battle status records, a combatant that is no party member, and
// the stores reset around each test.

#include "BookkeepingFixture.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "state/SaveData.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battle_rows {

using Conditions = MasterOriginalSkillEffect::Conditions;

/// A condition list whose first pair is the one given.
inline Conditions Only(SpecialCondition condition, float value) { return {{{condition, value}, {}, {}, {}}}; }

inline std::shared_ptr<const MasterOriginalSkillActive> Active(EffectType code, float value, float seconds = 10,
                                                               const Conditions& conditions = {}, int32_t id = 1) {
    return std::make_shared<const MasterOriginalSkillActive>(id, code, seconds, RangeType::Own, value, conditions);
}

inline std::shared_ptr<const MasterOriginalSkillPassive> Passive(EffectType code, float value,
                                                                 const Conditions& conditions = {}, int32_t id = 1) {
    return std::make_shared<const MasterOriginalSkillPassive>(id, code, RangeType::Own, value, conditions);
}

/// A timed buff of level 1 and rate 1.
inline TemporaryBattleBuff Timed(EffectType code, float value, const Conditions& conditions = {}) {
    return TemporaryBattleBuff(Active(code, value, 10, conditions), 1, 0, 0, 0, 1);
}

inline void AddChara(int32_t id, Attribute attribute, AttackRange range = AttackRange::Short,
                     AttackType type = AttackType::Attack) {
    MasterChara::Columns columns;
    columns.id = id;
    columns.name = "Member";
    columns.attribute = attribute;
    columns.attack_type = type;
    columns.attack_range = range;
    columns.max_level = 50;
    MasterData::charaList().insert_or_assign(id, std::make_shared<const MasterChara>(columns));
}

inline void AddEquipment(int32_t id, AttackType type) {
    MasterData::equipmentList().insert_or_assign(
        id, std::make_shared<const MasterEquipment>(id, 1, "Piece", EquipmentCategory::Weapon, Rarity::R, type, 0, 0,
                                                    0, 0, 0, 0, 10, 0, 0, 0.0f, 0, 0, 0, 0, 0, "", 0));
}

/// A stone whose formation skill (id stoneId + 1) fires on the pattern of the given id.
inline void AddStone(int32_t stoneId, int32_t patternId, float coolTime = 20) {
    MasterData::formationPatternList().insert_or_assign(
        patternId, std::make_shared<const MasterFormationPattern>(patternId, 1, 5, 9));
    MasterData::elementSkillActive().insert_or_assign(
        stoneId + 1, std::make_shared<const MasterElementSkillActive>(stoneId + 1, "Formation", "", patternId, coolTime,
                                                                      MasterOriginalSkillContents::Contents{}));
    MasterData::elementStoneList().insert_or_assign(
        stoneId, std::make_shared<const MasterElementStone>(stoneId, "Stone", Attribute::Fire, Rarity::R, stoneId + 1,
                                                            0.0f, 10, 0, 0, 0, 0, ""));
}

/// A combatant that is no party member: an enemy without equipment, stone or formation.
struct TestCombatant : TemporaryBattleStatusBase {
    int32_t maxHp = 100;
    int32_t attack = 100;
    int32_t defense = 100;
    Attribute attribute = Attribute::None;

    int32_t BaseMaxHp() const override { return maxHp; }
    int32_t BaseAttack() const override { return attack; }
    int32_t BaseDefense() const override { return defense; }
    int32_t BaseCriticalProb() const override { return 0; }
    int32_t BaseStunProb() const override { return 0; }
    int32_t BaseStunAtkProb() const override { return 0; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return attribute; }
};

/// A party member of the character row, in the running battle's character list at the party index.
inline std::shared_ptr<TemporaryBattleCharacter> Member(int32_t charaId, int32_t partyIndex = 0) {
    auto member = std::make_shared<TemporaryBattleCharacter>();
    member->m_MasterCharaId = charaId;
    member->m_BaseAttack = 100;
    member->m_BaseDefense = 100;
    member->m_BaseMaxHp = 1000;
    member->m_partyIndex = partyIndex;
    TemporaryData::BattleData().characterList.push_back(member);
    return member;
}

/// With the log lines written, in `logged`.
struct BattleRulesTest : BookkeepingFixture {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
    }
    void TearDown() override {
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        BookkeepingFixture::TearDown();
    }
};

}  // namespace battle_rows
