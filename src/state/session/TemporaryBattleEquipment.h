#pragma once
// One equipped piece of a party member in battle: the saved piece's stats copied at the battle start.

#include <cstdint>
#include <memory>

class MasterEquipment;

/// Every field goes into the battle backup.
struct TemporaryBattleEquipment {
    int32_t Hp() const { return m_Hp; }
    int32_t Attack() const { return m_Attack; }
    int32_t Defense() const { return m_Defense; }
    int32_t SkillLevel() const { return m_SkillLevel; }
    float CriticalProb() const { return m_CriticalProb; }
    float AvoidanceProb() const { return m_AvoidanceProb; }
    /// nullptr when the equipment table lacks the id.
    std::shared_ptr<const ::MasterEquipment> MasterEquipment() const;

    int32_t m_MasterEquipmentId = 0;
    int32_t m_Hp = 0;
    int32_t m_Attack = 0;
    int32_t m_Defense = 0;
    int32_t m_SkillLevel = 0;
    float m_CriticalProb = 0;
    float m_AvoidanceProb = 0;
};
