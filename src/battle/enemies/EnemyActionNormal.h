#pragma once
// The behaviour of every ordinary enemy: it rides the scrolling ground, walks its lane to its stop line
// (fast for the last wave), fills its attack wait on the animation clock and attacks the panels it
// picks, hitting or healing the members standing there; ids 19 and 20 attack once and vanish.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>

class EnemyData;
class EnemyUI;
class TemporaryBattleMonster;

namespace engine {
class Object;
}

class EnemyActionNormal final : public TvBehaviour {
public:
    /// The effect an attack shows where it lands unless a script sets another.
    static constexpr int32_t DEFAULT_EFFECT = 11007;
    /// An enemy left of this is destroyed.
    static constexpr float EnemyDeleteLine = -800;
    /// An enemy becomes targetable the first time it is left of this.
    static constexpr float TargetLine = 688;
    /// A walking enemy fills its gauge and attacks only left of this.
    static constexpr float WalkAttackLine = 495;
    /// Seconds between picking the panels and the attack section.
    static constexpr float AttackLead = 1;
    /// Seconds between a self-destroying enemy's vanishing and its hit.
    static constexpr float BomHitDelay = 0.068f;
    static constexpr int32_t BomActionId = 19;
    static constexpr int32_t HealBomActionId = 20;
    static constexpr int32_t HealEffectId = 10006;

    /// Holds the enemy completely: no start, no ground scroll, no delete check.
    bool IsActionWait = false;
    /// Enters with the fast start walk.
    bool IsLastWave = false;
    /// Seconds left until the attack wait is full.
    float timeDuration = 0;
    /// Not yet left of TargetLine.
    bool IsFirst = true;
    /// Multiplier of the walking speed: 0 while the lane mover changes lanes.
    float SpeedScaleX = 1;
    /// After an attack section the attack waits until this answers true; cleared after every attack.
    std::function<bool()> AttackEndWait;
    /// Goes straight to the attack routine instead of walking to a stop line.
    bool ForcingAttack = false;
    /// The attack hits nobody, places no effects and leaves its danger marks.
    bool IsIgnoreAttackDamage = false;
    /// Holds the start routine until a creator clears it.
    bool FirstWait = true;
    /// A stopped enemy attacks only while its x is below this.
    float m_Range = 580;
    /// Base seconds between attacks.
    float m_AttackInterval = 1.5f;
    /// Walking speed per frame at 30 frames a second (negative: leftward).
    float m_DefaultSpeed = -5;
    float m_SpeedX = -5;
    /// The effect of this enemy's own attack where it lands.
    int32_t DamageEffectId = DEFAULT_EFFECT;
    /// The action id of the enemy's stage placement; 3 to 8 name the stop lines (LineColliderEnum).
    int32_t ActionId = 0;

    /// A party member or a hit holds the enemy this frame: walking does not advance it.
    void SetIsPcCollHit(bool hit) { m_PcHit = hit; }
    bool IsPcCollHit() const { return m_PcHit; }
    /// The enemy touches its stop line: it stands (speed 0) while true and walks on at DefaultSpeed after.
    bool FrontLine() const { return m_FrontLine; }
    void SetFrontLine(bool front);
    float SpeedX() const { return m_SpeedX; }
    float DefaultSpeed() const { return m_DefaultSpeed; }
    /// The base interval stretched by the record's slow effects.
    float AttackInterval() const;
    void SetSpeedOnOff(bool on) { m_SpeedX = on ? m_DefaultSpeed : 0; }

    /// The idle or walking loop motion.
    void SetEnemyLoopMotion();
    /// Strictly left of m_Range.
    bool IsRange() const;
    /// At the stop line or attacking by force, and not changing lanes.
    bool isMoveEnd() const;
    /// Picks and marks the attack's panels.
    void selectTarget();
    /// Starts one attack section with its hit callback.
    void ReqestAttack();

    /// Hangs the head gauge under the body's shadow, binds it to the enemy and keeps its world scale.
    void SetEnemyUI(EnemyUI& ui);
    /// The attached head gauge; nullptr for none or once it is gone.
    EnemyUI* EnemyUi() const { return m_EnemyUI.Get(); }
    /// The head gauge's world scale back to its attach-time scale whatever the body's scale.
    void UpdateUIScale();
    /// Removes the danger effect, bursts it at the danger node and hides the head gauge.
    void EnemyUiBom();
    /// Fades the head gauge's bars.
    void EnemyUiDeath();

    engine::Routine StartWaitEnumerator();
    engine::Routine StartMoveEnumerator();
    engine::Routine MoveEnumerator();
    engine::Routine AttackEnumerator();
    engine::Routine AttackBom();

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override;

private:
    TemporaryBattleMonster* Record() const;
    bool IsDead() const;
    bool IsStun() const;
    bool IsFailed() const;
    /// After a defeat a walker stands in its loop motion.
    bool StandIfFailed();
    bool IsLineMoving() const;
    bool IsBom() const { return ActionId == BomActionId || ActionId == HealBomActionId; }
    /// The record's wait gauge from the time left, capped; then the time counts down by one step.
    void GaugeStep(float cap);
    void WritePosition(float x);
    /// Starts the next routine and stops every tween on the enemy.
    void StartAfterWalk();
    /// One attack: panels, the lead wait, the section, its end and AttackEndWait.
    engine::Routine AttackOnce();
    /// The hit (or heal) of every member on the target panels, then the effects.
    void AttackCallback(engine::Object* root);
    void HealMember(engine::Object& member, engine::Object* root, int32_t amount) const;
    /// The attack's hit effect under root at its scale; none without the effect.
    engine::Object* HitEffect(engine::Object* root) const;

    /// The enemy or one of its children carries a summon node.
    bool HasSummon() const;

    bool m_PcHit = false;
    bool m_FrontLine = false;
    engine::Ref<EnemyUI> m_EnemyUI;
    engine::Vector3 m_EnemyUiDefaultScale{};
};
