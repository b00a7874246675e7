#pragma once
// The master rows and passives of a fully equipped party member, which the combat benchmarks share:
// character 10001 (Fire, Attack type), three Attack-type weapons with their passives, and an element
// stone with its passives and a formation skill.

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryData.h"

#include <memory>

namespace bench_rows {

constexpr int32_t CharaId = 10001;
constexpr int32_t WeaponId = 30001;

inline std::shared_ptr<const MasterOriginalSkillActive> ActiveRow(EffectType code, float value, int32_t id = 1,
                                                                  SpecialCondition condition = SpecialCondition::None,
                                                                  float conditionValue = 0) {
    return std::make_shared<const MasterOriginalSkillActive>(
        id, code, 10.0f, RangeType::Own, value,
        MasterOriginalSkillEffect::Conditions{{{condition, conditionValue}, {}, {}, {}}});
}

inline std::shared_ptr<const MasterOriginalSkillPassive> PassiveRow(EffectType code, float value) {
    return std::make_shared<const MasterOriginalSkillPassive>(1, code, RangeType::Own, value,
                                                              MasterOriginalSkillEffect::Conditions{});
}

/// Empty stores but for the character and weapon rows.
inline void ResetWithCharaAndWeapon() {
    MasterData::Reset();
    TemporaryData::Reset();
    MasterChara::Columns columns;
    columns.id = CharaId;
    columns.attribute = Attribute::Fire;
    columns.attack_type = AttackType::Attack;
    columns.attack_range = AttackRange::Long;
    MasterData::charaList().insert_or_assign(CharaId, std::make_shared<const MasterChara>(columns));
    MasterData::equipmentList().insert_or_assign(
        WeaponId, std::make_shared<const MasterEquipment>(WeaponId, 1, "", EquipmentCategory::Weapon, Rarity::R,
                                                          AttackType::Attack, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0.0f, 0, 0, 0,
                                                          0, 0, "", 0));
}

/// The stone of the id with its formation skill (the same id) on the pattern of the given id.
inline void AddStone(int32_t stoneId, int32_t patternId) {
    MasterData::formationPatternList().insert_or_assign(
        patternId, std::make_shared<const MasterFormationPattern>(patternId, 1, 5, 9));
    MasterData::elementSkillActive().insert_or_assign(
        stoneId, std::make_shared<const MasterElementSkillActive>(stoneId, "", "", patternId, 20.0f,
                                                                  MasterOriginalSkillContents::Contents{}));
    MasterData::elementStoneList().insert_or_assign(
        stoneId, std::make_shared<const MasterElementStone>(stoneId, "", Attribute::Fire, Rarity::R, stoneId, 0.0f, 10,
                                                            0, 0, 0, 0, ""));
}

/// The character with the stone, three weapons, three equipment passives (attack up, equipment-last
/// attack up, critical up) and three stone passives (defence up, bless up, avoidance up).
inline std::shared_ptr<TemporaryBattleCharacter> EquippedMember(int32_t stoneId, int32_t partyIndex) {
    auto member = std::make_shared<TemporaryBattleCharacter>();
    member->m_MasterCharaId = CharaId;
    member->m_MasterElementStoneId = stoneId;
    member->m_partyIndex = partyIndex;
    member->SetLastPanelMoveData(PcMoveData({}, 4));
    for (int32_t slot = 0; slot < 3; ++slot) member->m_Equipments.push_back({WeaponId, 50, 40, 30, 5, 0, 0});
    for (const EffectType code : {EffectType::ATK_UP, EffectType::EQUIPMENT_LAST_ATK_UP, EffectType::CRT_UP})
        member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(PassiveRow(code, 0.1f), 5));
    for (const EffectType code : {EffectType::DEF_UP, EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP, EffectType::EVA_UP})
        member->staticStoneBuffList.push_back(TemporaryBattleBuff(PassiveRow(code, 0.1f)));
    return member;
}

}  // namespace bench_rows
