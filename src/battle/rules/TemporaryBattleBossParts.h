#pragma once
// The status of one part of a boss: a piece that is hit and broken on its own, its HP carved out of
// the boss's or on top of it, and what the boss's controller and command words keep on it.

#include "battle/rules/BreakAttachLoopEffect.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "state/session/TemporaryMonsterBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MasterBossParts;
class TemporaryBattleBoss;

/// Owned by its boss, which sets itself as the owner after creation and clears it when it goes; a
/// part without an owner answers from the boss's monster row and scales no damage.
class TemporaryBattleBossParts : public TemporaryBattleStatusBase {
public:
    TemporaryBattleBossParts(const TemporaryMonsterBase& base, std::shared_ptr<const MasterBossParts> row);

    void SetMaxHp(int32_t value) { m_MaxHp = value; }
    const MasterBossParts& GetMasterData() const { return *m_Status; }
    /// The owning boss; nullptr once it is gone.
    const TemporaryBattleBoss* Owner() const { return m_TemporaryBattleBoss; }
    void SetOwner(const TemporaryBattleBoss* boss) { m_TemporaryBattleBoss = boss; }

    int32_t BaseMaxHp() const override { return m_MaxHp; }
    int32_t BaseAttack() const override { return 0; }
    int32_t BaseDefense() const override { return m_Base.defense; }
    int32_t BaseCriticalProb() const override { return 5; }
    /// The row's when 0 or more, else the boss's monster row's.
    int32_t BaseStunProb() const override;
    /// The owning boss's.
    int32_t BaseStunAtkProb() const override;
    float BaseAvoidanceProb() const override { return 0; }
    /// The row's when set, else the boss's monster row's.
    Attribute BaseAttribute() const override;
    /// Scaled by the defense_ratio of the boss's last action when that action aims at all parts.
    int32_t DefenseFixDamage(int32_t damage) const override;

    std::vector<BreakAttachLoopEffect> BreakPartsSlotEffectList;
    int32_t RepopCount = 0;
    float RepopTime = 0;  // seconds until the broken part comes back
    std::vector<std::string> BreakSwitchPartsSlotDic;
    /// Unset until the boss controller sets it.
    std::optional<std::vector<std::string>> BreakPartsSlotList;
    std::vector<std::string> DamageColorSlotList;
    bool IsDeathEffect = false;
    /// While set, attacks aimed at the part's lane go to the body's.
    bool IsDamageSwitch = false;

private:
    const TemporaryBattleBoss* m_TemporaryBattleBoss = nullptr;
    std::shared_ptr<const MasterBossParts> m_Status;
    TemporaryMonsterBase m_Base;
    int32_t m_MaxHp = 0;
};
