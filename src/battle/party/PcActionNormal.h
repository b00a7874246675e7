#pragma once
// A party member's action behaviour: the main loop that waits for commands and keeps the idle pose,
// the jumps between panels with their landing and hazard check, the forced return to the panel, the
// out-of-battle and result holds, the range highlight of the member's panel, and the attack: the target
// of the lane, the strike played by the member's "ATK" section, its hits, pursuits and shock waves and
// the jump back to the panel.

#include "battle/party/PcActionTargets.h"
#include "battle/rules/BuffEffects.h"
#include "content/ActiveSkillType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TweenRunner.h"
#include "script/TvBehaviour.h"
#include "state/session/PcMoveData.h"
#include "state/session/TemporaryBattleBuff.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CharacterStatus;
class PcActionStatus;

namespace engine {
class Object;
}

class PcActionNormal final : public TvBehaviour {
public:
    using EndFunc = std::function<void()>;

    /// Used by the attack.
    static constexpr float MoveOffset = -50;
    static constexpr float AttackR = 70;
    /// World units per animation second.
    static constexpr float PanelMoveSpeed = 3000;
    /// The jump to a new panel before a strike, and the return after it.
    static constexpr float AttackJumpSpeed = 4500;
    static constexpr float PcEnemyToPanelSpeed = 2000;
    /// The party's approach speed in the meeting point of a strike.
    static constexpr float PartyApproachSpeed = 6000;
    /// The largest random shift of the strike point along the member's x.
    static constexpr float StrikeSpread = 40;
    static constexpr int32_t NormalAttackCriticalRate = 130;
    /// Seconds between the follow-up pursuits of one hit.
    static constexpr float PursuitSpacing = 0.2f;
    /// Used by skills and bursts.
    float SHADOW_FADE_TIME = 0.15f;

    /// The main loop.
    engine::Routine ActionMain();
    /// One idle-pose step with and without walking.
    void Move();
    void MoveStop();
    /// The jump to the pending move's panel (the sub-member position when it has none).
    engine::Routine MovePanel(EndFunc end, float speed);
    /// The forced return to the member's panel.
    engine::Routine ReturnToPanelForce();
    /// Removes every routine, ends the party's waiting command and starts the forced return under the tag.
    void StartReturnToPanelForce(const std::string& tag);
    /// A jump to a free position, then the landing and "wait".
    void MoveJumpPos(engine::Vector3 position, float speed);
    engine::Routine MoveAndStop();
    /// Adds the amount to the member's HP, kept within 0 and its base maximum.
    void Recover(int32_t amount);
    /// Removes every routine and starts the main loop as "Main".
    void Restart();
    /// Motion "wait", every routine removed, then a hold that runs no main loop.
    void StartOutOfBattle();
    /// The swap jumps, at PanelMoveSpeed: out to the sub-member position (sub) or in to the pending
    /// move's panel; each lands and then restarts the main loop as "move to main".
    engine::Routine MemberChangeMove(bool sub, float speed);
    /// Drops the pending move and starts the jump out under MainToSubTag.
    void MainToSub();
    /// Makes the move pending and starts the jump in under SubToMainTag.
    void SubToMain(const PcMoveData& move);
    static constexpr const char* MainToSubTag = "main to sub";
    static constexpr const char* SubToMainTag = "sub to main";
    void StartQuestResultAction();

    bool IsMove() const { return m_Move; }
    void SetIsMove(bool move) { m_Move = move; }
    bool IsBeforeAttackMove() const { return m_EndBefoerMove; }
    void CheckEndBeforeAttackMove() { m_EndBefoerMove = false; }
    /// The party controller's command for the member.
    void SetAttack(bool attack) { m_IsAttack = attack; }
    bool IsAttack() const { return DebugAttack || m_IsAttack; }
    const std::vector<engine::Ref<engine::Object>>& TargetEnemies() const { return m_TargetEnemies; }
    /// The member's skill target sets and their markers.
    PcActionTargets& Targets() { return targets_; }
    const PcActionTargets& Targets() const { return targets_; }
    /// The buff effects of the effect rows of Targets().ActiveSkillList() on their targets, one row after
    /// another, each row on all its targets at once.
    void PlayBuffEffect();
    /// Buff-effect rows are still to be played.
    bool IsBuffEffectActive() const { return m_PlayBuffCount > 0; }

    /// Drops every routine and the hit shake, then runs the member's skill of that type under the tag:
    /// its section, then the buffs, the HP cost and the main loop. A type the member lacks does nothing.
    void StartActiveSkill(const std::string& tag, ActiveSkillType type);
    /// The same for the member's prism burst, the order-th of the party's chain (0 first).
    void StartBurst(int32_t order, const std::string& tag);
    /// The skill or burst being played; nullptr outside one.
    std::shared_ptr<const MasterCharaSkillActive> CurrentActiveSkill() const { return m_masterSkill; }
    /// The immediate effects of the current skill: heals, timed recoveries, stun releases, prism drops.
    void SkillActivation();
    /// Recover, then the amount as a recovery number on the member's pop-ups.
    void SetRecoverAction(int32_t amount);
    /// The member's total-damage pop-up starts and ends.
    void StartTotalPopup() { m_totalPopupEnd = false; }
    void EndTotalPopup() { m_totalPopupEnd = true; }
    bool IsTotalPopupEnd() const { return m_totalPopupEnd; }

    /// The strike: an optional jump to the pending panel (before), the "ATK" section at the meeting point
    /// with the first target, then the return to the panel.
    engine::Routine Attack(bool before);
    /// The strike point against a target at target for a member at member: the meeting x of the two
    /// approaches (enemySpeed 0 for a target that does not walk) plus MoveOffset, at the target's y,
    /// shifted by the random offset unless that would put it at or behind the member.
    static engine::Vector3 StrikePoint(engine::Vector3 member, engine::Vector3 target, float enemySpeed,
                                       engine::Vector3 offset);
    /// Of the attribute pursuits among the buffs, those of the member's attribute: per attribute the
    /// strongest (the first on ties), in the order Fire, Water, Wind, Earth.
    static std::vector<TemporaryBattleBuff> PickAttrPursuits(const std::vector<TemporaryBattleBuff>& buffs,
                                                             Attribute attribute);

    void SetActionStatus(PcActionStatus* status);
    void SetCharacterStatus(CharacterStatus* status);

    /// Debugging aids: a standing attack request, and the main loop suspended.
    bool DebugAttack = false;
    bool m_DebugFlinch = false;
    /// Read by nothing.
    bool m_DebugDeth = false;
    bool IsFlinch() const { return m_DebugFlinch; }

    /// The position shake of "Body" after a hit; 0 for none.
    engine::TweenId DamageTween = 0;
    void SetDamagetTween(engine::TweenId tween) { DamageTween = tween; }
    /// Stops the hit shake and forgets it; called before the member is moved.
    void EndDamageTween();
    /// The flinch: "dmg", a grey flash and a shake of "Body" in world space, until both have ended.
    engine::Routine Flinch();

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}
    /// The range highlight of the member's own panel.
    void LateUpdate() override;

private:
    /// Clears the arrival flag, chooses the targets and fills a missing pending move with the last move.
    void selectTarget();
    /// The command's next routine: a move (no target) or the attack.
    void StartCommand();
    /// The target of the lane, a boss part whose damage switch is on standing in for its MAIN area.
    static engine::Object* AttackTarget(engine::Object* enemy);
    /// One attack line of the strike: a hit on each target in reach, then the pursuits and shock wave.
    void AttackHit();
    void HitTarget(engine::Object& target, int32_t attackCount) const;
    /// The formation buffs, the member's timed, equipment and stone buffs that pass the test.
    std::vector<TemporaryBattleBuff> GatherBuffs(bool (TemporaryBattleBuff::*test)() const) const;
    void StartPursuits();
    void StartShockWave();
    void SetColliderSize(engine::Vector2 size);
    void StartReturn();
    void IdlePose(bool walk);
    void SetMotionUnlessPlaying(const char* motion);
    void SetMotion(const char* motion);
    bool MotionEnded(const char* motion) const;
    /// "step" toward a target on the right (or straight ahead), else "back".
    void SetJumpMotion(engine::Vector3 target);
    /// A new jump toward the target (replacing a running one) that plays the landing script.
    void StartJump(engine::Vector3 target, float speed);
    void RemoveJump();
    bool Jumping() const;
    /// The pending move's panel anchor, or the sub-member position without a destination.
    engine::Vector3 MoveTarget(int32_t panelNumber) const;
    /// Every damage field on the main boss hits the member.
    void CheckLandingHazards();
    /// Sets "land" and waits until it ends or an attack request arrives.
    engine::Routine Landing();
    engine::Routine Hold();
    bool Stunned() const;
    bool HpZero() const;

    engine::Routine ActiveSkill(ActiveSkillType type, std::shared_ptr<const MasterCharaSkillActive> skill);
    engine::Routine Burst(int32_t order);
    /// Appends the skill's effect rows to the active list, each random debuff replaced by a draw.
    void AppendSkillRows(const MasterCharaSkillActive& skill);
    /// One of the current skill's random-debuff candidates; the row itself without one.
    std::shared_ptr<const MasterOriginalSkillActive> GetRandomDebuff(
        const std::shared_ptr<const MasterOriginalSkillActive>& row) const;
    void SetSkillHitTargets();
    /// The shadow and the buff and debuff marks fade to the alpha over SHADOW_FADE_TIME.
    void FadeSkillMarks(float to);
    /// The HP cost, the buffs and debuffs on the targets, the marks back and the main loop.
    void FinishSkill(bool burst);
    static void ShowRecovery(engine::Object& target, int32_t amount);
    engine::Routine BuffEffects(std::vector<std::shared_ptr<const MasterOriginalSkillActive>> rows,
                                std::vector<std::string> tags);

    std::shared_ptr<const MasterCharaSkillActive> m_masterSkill;
    BuffEffectPlayers m_GameObjectBuff;
    int32_t m_PlayBuffCount = 0;
    bool m_totalPopupEnd = true;
    bool m_Move = false;
    bool m_EndBefoerMove = false;
    bool m_IsAttack = false;
    std::vector<engine::Ref<engine::Object>> m_TargetEnemies;
    engine::Ref<PcActionStatus> actionStatus;
    engine::Ref<CharacterStatus> characterStatus;
    PcActionTargets targets_{*this};
};
