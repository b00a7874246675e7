#pragma once
// The battle status of one party member, with its equipped pieces and active skills.

#include "content/ActiveSkillType.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <cstdint>
#include <vector>

struct TemporaryBattleEquipment {
    int32_t m_MasterEquipmentId = 0;
    int32_t m_Hp = 0;
    int32_t m_Attack = 0;
    int32_t m_Defense = 0;
    int32_t m_SkillLevel = 0;
    float m_CriticalProb = 0;
    float m_AvoidanceProb = 0;
};

struct TemporaryBattleCharaActiveSkill {
    int32_t m_CharaSkillActiveId = 0;
    ActiveSkillType m_ActiveSkillType = ActiveSkillType::ActiveSkill1;
    int32_t m_MaxUsableCount = 0;
    int32_t m_UsableCount = 0;
};

struct TemporaryBattleCharacter : TemporaryBattleStatusBase {
    bool m_IsMaxAwakening = false;
    int32_t m_BaseMaxHp = 0;
    int32_t m_BaseAttack = 0;
    int32_t m_BaseDefense = 0;
    int32_t m_BaseCriticalProb = 0;
    float m_BaseAvoidanceProb = 0;
    int32_t m_BaseStunProb = 0;
    int32_t m_BaseStunAtkProb = 1;
    int32_t m_MasterCharaId = 0;
    int32_t m_MasterElementStoneId = 0;  // 0: no stone
    int32_t m_UserCharacterId = 0;       // 0: a guest member
    int32_t m_ElementStoneLevel = 0;
    std::vector<TemporaryBattleEquipment> m_Equipments;  // slot order, empty slots left out
    float m_FormationCoolTimeLeft = 0;                   // seconds
    int32_t m_lastPanelNum = 0;
    std::vector<TemporaryBattleCharaActiveSkill> m_ActiveSkills;
    int32_t m_partyIndex = 0;
    bool m_IsFriend = false;
    /// Not kept in the backup.
    bool Disable = false;
    int32_t SkillAwakeningRate = 100;  // percent
};
