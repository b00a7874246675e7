#pragma once
// The controller of a boss on the field: its entry walk, its encounter with the gauges and the lane
// objects, and the loop of actions chosen by its status with their banners, danger marks, waits, mode
// changes and timed recoveries.

#include "battle/rules/BuffEffects.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BossDamage;
class MasterBossAction;
class MasterBossOriginalSkillActive;
class TemporaryBattleBoss;
class TemporaryBattleBossParts;
class TemporaryBattleCharacter;

class BossActionNormal final : public TvBehaviour {
public:
    using ActionRow = std::shared_ptr<const MasterBossAction>;
    /// Adds (on) or removes (off) a developer marker behaviour on the boss object.
    using MarkerFactory = std::function<void(engine::Object& boss, bool on)>;

    /// Distance right of its placed position at which the boss starts its entry walk.
    static constexpr float StartOffset = 400;
    /// Seconds of the no-stun window that opens when the encounter ends.
    static constexpr float EncountNoStunTime = 4.5f;
    /// Seconds the boss idles when no action can be chosen.
    static constexpr float NoActionWait = 4;
    /// Seconds between the heals of a timed recovery.
    static constexpr float RecoverInterval = 8;
    /// The header slide of the encounter, in local x.
    static constexpr float HeaderOffset = 800;

    /// While set, the encounter does not start the action loop; every boss creation clears it.
    static bool DebugEnd;
    /// The markers of the hit areas and of the skeleton slots; none add nothing.
    static MarkerFactory CollMarkerFactory;
    static MarkerFactory NullMarkerFactory;
    static void Reset();

    /// Binds the status and the attack callback, fills the slot-follow table and the parts' break lists.
    void Setup(std::shared_ptr<TemporaryBattleBoss> status);
    const std::shared_ptr<TemporaryBattleBoss>& Status() const { return m_Status; }
    void SetStatus(std::shared_ptr<TemporaryBattleBoss> status) { m_Status = std::move(status); }

    /// The action row being performed, or the last one; never cleared.
    ActionRow CurrentAction;
    ActionRow PrevAction;
    engine::Object* BossUI() const { return m_BossUI.Get(); }
    void SetBossUI(engine::Object* ui) { m_BossUI = ui; }
    engine::Object* BossPartsUI1() const { return m_BossPartsUI1.Get(); }
    void SetBossPartsUI1(engine::Object* ui) { m_BossPartsUI1 = ui; }
    engine::Object* BossPartsUI2() const { return m_BossPartsUI2.Get(); }
    void SetBossPartsUI2(engine::Object* ui) { m_BossPartsUI2 = ui; }
    /// Sub-enemies created in lane 1 are drawn in front of the boss.
    bool CreateEnemyLineABack = false;
    /// Effect objects made for the boss (break loops, repeated script effects).
    std::vector<engine::Ref<engine::Object>> CreateEffects;
    /// False until the encounter has ended.
    bool IsStart = false;
    bool DebugCollDraw = false;
    bool DebugNullDraw = false;

    /// The lane objects' receivers, lanes 1, 2, 3; empty before the encounter ends.
    const std::vector<engine::Ref<BossDamage>>& PartsDamage() const { return partsDamages; }
    /// The body lane's receiver (index 1); nullptr before the encounter ends.
    BossDamage* MainDamage() const;
    /// The receiver whose lane is line; nullptr for none.
    BossDamage* DamageInLine(int32_t line) const;
    /// The world position the scripts aim at for the boss's centre: the first shown "hit_null" slot.
    engine::Vector3 MainHitWorldPos() const;

    engine::Routine StartWait();
    engine::Routine Encount();
    engine::Routine AttackCoroutine(std::string action);
    engine::Routine AttackInterval(float time, std::string action);

    /// Fades every break-switch slot of every part to alpha 0 over 0.3 s.
    void SetupSlot();
    void SetTimeRecover(int32_t line, const MasterBossOriginalSkillActive& skill);
    void SetCollision(bool flag);
    void SetDamageSwitch(bool flag, int32_t line);
    /// Builds the three transparent lane objects and registers them with the enemy registry.
    void SetupDamageCollision();
    void SelectPanel();
    void ViewSelectPanel(bool flag);
    /// 1 plus the slow values of every buff on the body and on its parts.
    float GetSlowProb() const;
    bool IsLockDied() const;
    void StopAllAction() { RemoveAllEnumerator(); }
    void DebugCollDummyDraw(bool flag);
    void DebugNullDummyDraw(bool flag);

    /// The boss's HP gauge and a part's gauge for lane 1 or 3; none where they cannot be built
    /// (BossActionNormalGauges.cpp).
    engine::Object* SetupBossUI();
    engine::Object* SetupBossPartsUI(int32_t line);
    /// Fades out and removes the HP and part gauges that exist and the danger gauges.
    void StartEndDestroyGauges();

    /// Hit no of max of the running attack section on the members on the target panels, with its panel
    /// freezes and damage floors; a max below 1 counts as 1 (BossActionNormalAttack.cpp).
    void OnAttackDamage(const std::string& label, int32_t no, int32_t max);
    /// The action's debuffs on the members on its target panels.
    void ActivateBuff();
    /// Shows the action's effects on those members, one "CharaBuff" section after another.
    void PlayBuffEffect();
    bool IsBuffEffectActive() const { return m_PlayBuffCount > 0; }
    /// Heals every lane but the acting part's by the action's RECOVER row.
    void Recovery();

    /// Interrupts the boss for the action of a broken part (BossActionNormalRevives.cpp).
    void PartsDeathAction(const std::string& action);
    /// The death prevented: the lanes go untargetable, the mode changes and the next action is chosen.
    void ApparentDeath();
    /// A sub-enemy of the current action's reinforcement row in the lane; none, logged, without row or
    /// monster (BossActionNormalSubEnemies.cpp).
    engine::Object* OnCreateEnemy(int32_t line, int32_t x, int32_t crateNo, const std::string& name, bool knockBack);
    void SubEnemiesDeath();
    void SubEnemiesIgnoreAttack();
    /// Every created enemy with an enemy action, so not the lane objects.
    void AllEnemiesDeath();
    void AllEnemiesIgnoreAttack();
    void SubEnemiesLvUp();
    /// The current action's part back by its REVIVAL row; nothing, logged, without row or lane object.
    void Revives();
    void RevivesParts(const std::string& parts);
    void DeathRevives();
    engine::Routine RevivesEncount();
    /// The sub-enemies created, destroyed ones included.
    const std::vector<engine::Ref<engine::Object>>& CreateEnemies() const { return m_createEnemies; }

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    void SetupBossSlot();
    /// Builds the HP gauge and plays its "IN" section to the end.
    engine::Routine GaugeIn();
    void setupBreak(int32_t line, const std::vector<std::string>& slotNames);
    /// Trace input, the prism gauge's tap area and the buff timers together.
    void SetInputs(bool on) const;
    void StartTimedRecoveries();
    /// The usable panels: those without ice, at most 9 minus the boss's panel freezes.
    int32_t ActivePanelCount() const;
    bool IsFailed() const;
    /// The boss's part in the lane; none for a lane without part.
    std::shared_ptr<TemporaryBattleBossParts> PartInLine(int32_t line) const;
    ActionRow ChooseAction(const std::string& action);

    std::shared_ptr<TemporaryBattleBoss> m_Status;
    engine::Ref<engine::Object> m_BossUI;
    engine::Ref<engine::Object> m_BossPartsUI1;
    engine::Ref<engine::Object> m_BossPartsUI2;
    std::vector<engine::Ref<BossDamage>> partsDamages;
    int32_t skillActiveId_ = 0;

    /// The members the current action reaches and may hurt (BossActionNormalAttack.cpp).
    std::vector<engine::Object*> ReachedMembers() const;
    engine::Routine BuffEffect(std::vector<std::shared_ptr<const MasterBossOriginalSkillActive>> activeList,
                               std::vector<std::string> tagList);
    /// The first-hit damage of each member in the running attack.
    std::unordered_map<const TemporaryBattleCharacter*, int32_t> DamageDic;
    BuffEffectPlayers m_GameObjectBuff;
    int32_t m_PlayBuffCount = 0;

    /// The living sub-enemies in creation order (BossActionNormalSubEnemies.cpp).
    std::vector<engine::Object*> LivingSubEnemies() const;
    /// Brings a part's lane back with value HP and rebuilds its gauge where it was removed.
    void RevivePart(BossDamage& damage, int32_t value);
    std::vector<engine::Ref<engine::Object>> m_createEnemies;
};
