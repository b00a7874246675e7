#pragma once
// One active skill of a party member in battle, with the charges it has left.

#include "content/ActiveSkillType.h"

#include <cstdint>
#include <memory>

class MasterCharaSkillActive;

/// Every field goes into the battle backup.
struct TemporaryBattleCharaActiveSkill {
    ::ActiveSkillType ActiveSkillType() const { return m_ActiveSkillType; }
    int32_t MaxUsableCount() const { return m_MaxUsableCount; }
    int32_t UsableCount() const { return m_UsableCount; }
    /// nullptr when the skill table lacks the id.
    std::shared_ptr<const ::MasterCharaSkillActive> MasterCharaSkillActive() const;
    /// Every charge back.
    void Refresh() { m_UsableCount = m_MaxUsableCount; }
    /// n charges fewer, never below 0.
    void Reduce(int32_t n);

    int32_t m_CharaSkillActiveId = 0;
    ::ActiveSkillType m_ActiveSkillType = ::ActiveSkillType::ActiveSkill1;
    int32_t m_MaxUsableCount = 0;
    int32_t m_UsableCount = 0;
};
