/*
 * Answers a boss part's combat values from three sources: the part's own row, a copy of the boss's
 * monster row, and the owning boss while one is set.
 */
#include "battle/rules/TemporaryBattleBossParts.h"

#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterBossParts.h"

#include <utility>

TemporaryBattleBossParts::TemporaryBattleBossParts(const TemporaryMonsterBase& base,
                                                   std::shared_ptr<const MasterBossParts> row)
    : m_Status(std::move(row)), m_Base(base) {}

int32_t TemporaryBattleBossParts::BaseStunProb() const {
    // 0 is a real probability here, so a negative number marks the row as having none.
    return m_Status->stun_prob() >= 0 ? m_Status->stun_prob() : m_Base.stun_prob;
}

int32_t TemporaryBattleBossParts::BaseStunAtkProb() const {
    return m_TemporaryBattleBoss ? m_TemporaryBattleBoss->BaseStunAtkProb() : m_Base.stun_atk_prob;
}

Attribute TemporaryBattleBossParts::BaseAttribute() const {
    // For the attribute, 0 means unset and falls back to the monster row.
    return static_cast<Attribute>(m_Status->attribute() != 0 ? m_Status->attribute() : m_Base.attribute);
}

int32_t TemporaryBattleBossParts::DefenseFixDamage(int32_t damage) const {
    return m_TemporaryBattleBoss ? m_TemporaryBattleBoss->PartsDefenseFixDamage(damage) : damage;
}
