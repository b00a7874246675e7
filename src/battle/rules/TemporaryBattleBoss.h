#pragma once
// The status of a boss's body in battle: its HP split between the body and the parts, the stats that
// follow its current action, the routing of a hit to a part or the body, and the state of its action
// choice and modes.

#include "content/MasterData.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "state/session/TemporaryMonsterBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MasterBossAction;
class MasterBossOriginalSkillActive;
class TemporaryBattleBossParts;

/// Built once per boss by Create; owns its parts, which lose their owner when the boss goes. The
/// inherited hit points stay 0: the boss's own Hp hides the base's accessor, which is not virtual, so
/// a caller that means the boss's HP holds the boss type.
class TemporaryBattleBoss : public TemporaryBattleStatusBase {
public:
    using ActionList = MasterData::List<MasterBossAction>;
    using PartsList = std::vector<std::shared_ptr<TemporaryBattleBossParts>>;
    using FuncActivePanelCount = std::function<int32_t()>;
    enum class CORRECTION_TARGET : int32_t { PARTS = 1, MAIN = 2, ALL_PARTS = 3 };

    /// The boss of the single row of the battle record's monster base list with the id, its parts and
    /// actions from the master tables; none, logged, when the list has no such row or several.
    static std::shared_ptr<TemporaryBattleBoss> Create(int32_t statusId);
    ~TemporaryBattleBoss() override;
    TemporaryBattleBoss(const TemporaryBattleBoss&) = delete;
    TemporaryBattleBoss& operator=(const TemporaryBattleBoss&) = delete;

    int32_t BaseMaxHp() const override;
    int32_t BaseAttack() const override;
    int32_t BaseDefense() const override;
    int32_t BaseCriticalProb() const override;
    int32_t BaseStunProb() const override;
    int32_t BaseStunAtkProb() const override;
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override;
    int32_t AttackFixDamage(int32_t damage) const override;
    int32_t DefenseFixDamage(int32_t damage) const override;
    /// What a part takes of the damage: scaled as the body's only under an action aimed at all parts.
    int32_t PartsDefenseFixDamage(int32_t damage) const;
    int32_t Hit() const override;
    bool IsAlive() const override { return Hp() > 0; }
    /// The current action's hit_prob when above 0, else the row's.
    int32_t BaseHitProb() const;

    /// The body's HP and the current HP of every carved part.
    int32_t Hp() const;
    /// The body's HP, clamped to 0 .. BodyHpMax.
    void SetHp(int32_t value);
    int32_t BodyHp() const { return m_BaseHp; }
    int32_t BodyHpMax() const { return m_BaseHpMax; }
    /// BaseMaxHp and the maximum of every part of any hp type: carved parts count twice.
    int32_t AllPartsTotalMaxHp() const;
    /// One hit (a negative value heals) aimed at the lane; the lane that took it (2 for the body).
    /// Revives lets a broken part in the lane take it.
    int32_t Damage(int32_t value, int32_t lane, bool revives);
    const PartsList& GetPartsList() const { return m_PartsList; }
    /// The first part of the lane; nullptr for none.
    TemporaryBattleBossParts* GetPartsInLine(int32_t lane) const;
    const TemporaryMonsterBase& Data() const { return m_baseStatus; }
    /// The effect rows of the current action's boss skill (id not 0); empty, logged, when the id is
    /// missing from the boss skill table.
    MasterData::List<MasterBossOriginalSkillActive> BuffParamList() const;
    /// The same for a skill id above 0 only.
    MasterData::List<MasterBossOriginalSkillActive> AttackBuffParamList() const;
    /// The effect rows of the boss skill; empty, logged, when the table lacks it or one of its rows.
    static MasterData::List<MasterBossOriginalSkillActive> SkillRows(int32_t skillId);
    const std::shared_ptr<const MasterBossAction>& CullentAction() const { return m_CullentAction; }
    const std::shared_ptr<const MasterBossAction>& AttackAction() const { return m_AttackAction; }
    void CreateEnemy(int32_t statusId) { m_CreateEnemys.push_back(statusId); }
    /// The ids of the summoned enemies the boss counts as alive.
    const std::vector<int32_t>& CreateEnemys() const { return m_CreateEnemys; }
    /// The first occurrence only.
    void DeleteEnemy(int32_t statusId);
    void DeleteEnemyAll() { m_CreateEnemys.clear(); }
    const std::string& ActionCancelSlot() const { return m_ActionCancelSlot; }
    void SetActionCancelSlot(std::string slot) { m_ActionCancelSlot = std::move(slot); }
    const std::array<float, 3>& ActionCancelOffset() const { return m_ActionCancelOffset; }
    void SetActionCancelOffset(const std::array<float, 3>& offset) { m_ActionCancelOffset = offset; }

    // The action choice and the modes.
    /// The next action after previous (none at the start); certain lets previous's follow-up come next.
    std::shared_ptr<const MasterBossAction> GetNextActionTag(const MasterBossAction* previous, bool certain);
    bool IsCertainAction() const;
    std::shared_ptr<const MasterBossAction> GetActionByLabel(const std::string& label) const;
    bool CheckParts(const std::string& label) const;
    void SetCullentAction(std::shared_ptr<const MasterBossAction> action);
    void NextModeChange(const std::string& mode);
    void NextModeChange(const MasterBossAction& action);
    bool IsNextMode(const MasterBossAction& action) const;
    void ModeCountUp(const MasterBossAction& action);
    void ModeAddDamage(int32_t damage);
    void ModeResetDamage();
    void ModeChangeInValid();
    bool IsActionCancel() const;
    void UpdateTimeCount();
    void SelectPanel(const MasterBossAction& action);
    void SelectPanel(const std::string& scriptId);
    void SelectPanelDummy();
    std::vector<int32_t> TargetPanelIdList() const;
    /// The tests of the allowed actions and of a due revive or a living summon.
    bool IsModeOK(const MasterBossAction& action) const;
    bool IsPanelOK(const MasterBossAction& action) const;
    bool IsPartsExistAction(const MasterBossAction& action) const;
    bool IsRevives(const MasterBossAction& action) const;
    bool IsEnemyCreate(const MasterData::List<MasterBossOriginalSkillActive>& rows) const;
    /// The action at the first running sum of the weights above a draw in [0, total); none for a
    /// total of 0.
    std::shared_ptr<const MasterBossAction> SelectAction(const std::vector<int32_t>& weights,
                                                         const ActionList& actions);
    const std::string& Mode() const { return m_Mode; }
    int32_t ModeCount() const { return m_ModeCount; }
    int32_t ModeDamage() const { return m_ModeDamage; }
    /// The current mode's condition value as its row gives it; empty without a mode.
    const std::string& ModeConditionValue() const { return m_ModeConditionValue; }
    /// Seconds.
    float ModeChangeTime() const { return m_ModeChangeTime; }
    /// One-time actions used, 0 to 2.
    int32_t ActionCheckCount() const { return m_ActionCheckCount; }

    /// Set by the boss controller; unset counts nine usable panels.
    FuncActivePanelCount ActivePanelCount;

private:
    explicit TemporaryBattleBoss(const TemporaryMonsterBase& row);
    void AddParts();
    /// Clamped to 0 .. the part's maximum.
    static void HitPart(TemporaryBattleBossParts& part, int32_t value);
    /// The current action's value, unless it is none or -1.
    int32_t ActionOr(int32_t (MasterBossAction::*value)() const, int32_t own) const;

    static MasterData::List<MasterBossOriginalSkillActive> ActionEffectRows(const MasterBossAction& action);
    /// SelectAction over the actions whose weight is above 0.
    std::shared_ptr<const MasterBossAction> SelectBy(const ActionList& actions,
                                                     const std::function<int32_t(const MasterBossAction&)>& weightOf);
    ActionList AllowedActions() const;
    std::pair<const TemporaryBattleBossParts*, int> PartsLabelled(const std::string& label) const;
    const TemporaryBattleBossParts* SinglePart(const std::string& label) const;

    int32_t m_BaseHp = 0;
    int32_t m_BaseHpMax = 0;
    int32_t m_ActionCheckCount = 0;
    PartsList m_PartsList;
    ActionList m_ActionList;
    TemporaryMonsterBase m_baseStatus;
    std::string m_Mode;
    int32_t m_ModeCount = 0;
    std::string m_ModeConditionValue;
    int32_t m_ModeDamage = 0;
    float m_ModeElapsedTime = 0;  // seconds
    float m_ModeChangeTime = 0;   // seconds; 0 while none is drawn
    bool m_ModeChangeValid = true;
    std::vector<int32_t> m_SelectTargetPanel;
    std::vector<int32_t> m_CreateEnemys;
    std::shared_ptr<const MasterBossAction> m_CullentAction;
    std::shared_ptr<const MasterBossAction> m_AttackAction;
    std::string m_ActionCancelSlot;
    std::array<float, 3> m_ActionCancelOffset{};
};
