#pragma once
// A party member's action behaviour: the main loop that waits for commands and keeps the idle pose,
// the jumps between panels with their landing and hazard check, the forced return to the panel, the
// out-of-battle and result holds and the range highlight of the member's panel.

#include "battle/party/PcActionTargets.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TweenRunner.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <functional>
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
    void StartQuestResultAction();

    bool IsMove() const { return m_Move; }
    void SetIsMove(bool move) { m_Move = move; }
    bool IsBeforeAttackMove() const { return m_EndBefoerMove; }
    void CheckEndBeforeAttackMove() { m_EndBefoerMove = false; }
    /// The party controller's command for the member.
    void SetAttack(bool attack) { m_IsAttack = attack; }
    bool IsAttack() const { return m_IsAttack; }
    const std::vector<engine::Ref<engine::Object>>& TargetEnemies() const { return m_TargetEnemies; }
    /// The member's skill target sets and their markers.
    PcActionTargets& Targets() { return targets_; }
    const PcActionTargets& Targets() const { return targets_; }
    /// The buff previews of the effect rows of Targets().ActiveSkillList(); they come with the skills.
    void PlayBuffEffect() {}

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

    bool m_Move = false;
    bool m_EndBefoerMove = false;
    bool m_IsAttack = false;
    std::vector<engine::Ref<engine::Object>> m_TargetEnemies;
    engine::Ref<PcActionStatus> actionStatus;
    engine::Ref<CharacterStatus> characterStatus;
    PcActionTargets targets_{*this};
};
