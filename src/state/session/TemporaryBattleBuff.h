#pragma once
// One skill effect row put on a combatant: its level, rate, caster and the time it still runs.

#include <cstdint>
#include <memory>

class MasterOriginalSkillActive;
class MasterOriginalSkillPassive;

/// A buff holds one row, active or passive. The rows are not stored in the backup; the reload binds
/// them again from the stored ids.
struct TemporaryBattleBuff {
    std::shared_ptr<const MasterOriginalSkillActive> m_Active;
    std::shared_ptr<const MasterOriginalSkillPassive> m_Passive;
    int32_t m_ActiveId = 0;
    int32_t m_PassiveId = 0;
    float m_TimeLeft = 0;  // seconds
    int32_t m_Level = 0;
    int32_t m_Invoker = 0;  // party index of the caster
    float m_Rate = 0;
    int32_t m_CharaSkillActiveId = 0;
    float m_extendTime = 0;  // seconds
};
