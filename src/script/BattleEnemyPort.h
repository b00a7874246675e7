#pragma once
// What the depth behaviours, the start collider and the action-script player ask of the battle's
// enemies, which sit above them. Until the enemies register themselves at start-up, no object is an
// enemy, a boss or an enemy's collider, there is nothing to hit, no boss gauge is shown, the
// battle has no main boss, no enemy summons, no treasure box drops anything and no enemy has a voice.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/ScriptVoiceTypes.h"
#include "state/SeamRegistration.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class CharaDamage;
class TemporaryBattleStatusBase;

/// The lane of a boss damage receiver.
enum class BossDamageLine : int32_t { None = 0, PARTS_1 = 1, MAIN = 2, PARTS_2 = 3 };

class BattleEnemyPort {
public:
    virtual ~BattleEnemyPort() = default;

    /// The object carries an enemy actor that touches the party's front line.
    virtual bool IsFrontLineEnemy(const engine::Object& /*object*/) const { return false; }
    /// The object carries an ordinary enemy's actor.
    virtual bool IsEnemy(const engine::Object& /*object*/) const { return false; }
    /// The object carries a boss's actor.
    virtual bool IsBoss(const engine::Object& /*object*/) const { return false; }
    /// The object carries an enemy's collider.
    virtual bool IsEnemyCollider(const engine::Object& /*object*/) const { return false; }
    /// Lets the enemy of the object (one that IsEnemyCollider names) be chosen as a target.
    virtual void EnableTarget(engine::Object& /*object*/) {}

    /// The status a hit on the object is reckoned against: its boss part's, else its boss's, else its
    /// enemy's; nullptr for none.
    virtual std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& /*object*/) const {
        return nullptr;
    }
    /// Every enemy object, dying ones included, without the destroyed ones.
    virtual std::vector<engine::Ref<engine::Object>> getAllEnemyListInDeath() { return {}; }
    /// The current hit points of the battle's first boss; none without a boss.
    virtual std::optional<int32_t> FirstBossHp() const { return std::nullopt; }

    /// The object's boss damage receiver; nullptr when it has none.
    virtual CharaDamage* BossDamage(engine::Object& /*object*/) { return nullptr; }
    virtual BossDamageLine LineNo(const engine::Object& /*object*/) const { return BossDamageLine::None; }
    /// The status of the boss part the receiver stands for; nullptr for none.
    virtual std::shared_ptr<TemporaryBattleStatusBase> BossPartsStatus(const engine::Object& /*object*/) const {
        return nullptr;
    }
    /// Applies a hit through the boss receiver and queues its number.
    virtual void SetDamage(engine::Object& /*object*/, const DamageData& /*damage*/, bool /*dropPrism*/) {}
    /// Shows a total at the boss's pop-up point unless the boss is dead or cannot be targeted.
    virtual void SetTotalDamage(engine::Object& /*object*/, const DamageData& /*damage*/) {}

    /// The object's enemy damage receiver, added when it has none; nullptr when the object is no enemy.
    virtual CharaDamage* AddEnemyDamage(engine::Object& /*object*/) { return nullptr; }
    /// Applies a hit through the enemy receiver and queues its number.
    virtual void setDamage(engine::Object& /*object*/, const DamageData& /*damage*/, bool /*dropPrism*/) {}

    /// Adds a boss danger gauge to the object and sets it up: its view is named after the gauge and
    /// placed at the boss's skeleton slot plus the offset; the maximum gives way to the boss's mode.
    virtual void AddBossChildGauge(engine::Object& /*owner*/, const std::string& /*name*/, int32_t /*maximum*/,
                                   const std::string& /*slot*/, float /*offsetX*/, float /*offsetY*/) {}
    /// Starts removing each boss danger gauge on the object whose view is named so.
    virtual void DestroyBossChildGauges(engine::Object& /*owner*/, const std::string& /*name*/) {}

    /// The main boss: the first child of "Default" under "BossGroup"; nullptr when there is none.
    virtual engine::Object* GetBossMain() const { return nullptr; }
    /// The boss's encounter sequence has handed over to its first action.
    virtual bool IsStart(const engine::Object& /*boss*/) const { return false; }
    /// At least one buff effect of the boss is playing.
    virtual bool IsBuffEffectActive(const engine::Object& /*boss*/) const { return false; }
    /// The objects the boss's scripts created and keep looping; nullptr when the object is no boss.
    virtual std::vector<engine::Ref<engine::Object>>* CreateEffects(engine::Object& /*boss*/) { return nullptr; }
    /// The world position of the boss's main hit point (its first shown "hit_null" slot); none when
    /// the object is no boss.
    virtual std::optional<engine::Vector3> MainHitWorldPos(const engine::Object& /*boss*/) const { return std::nullopt; }
    /// The boss status: damage has cancelled the current action (its mode damage reached the mode's
    /// condition value).
    virtual bool IsActionCancel(const engine::Object& /*boss*/) const { return false; }
    /// The boss status: the current action leads into the boss's next mode.
    virtual bool IsNextMode(const engine::Object& /*boss*/) const { return false; }
    /// Makes the boss's pending mode change invalid.
    virtual void ModeChangeInValid(engine::Object& /*boss*/) {}
    /// The behaviour that shows a boss's action cancelled by damage, and its adding.
    virtual bool HasBossActionCancelEffect(const engine::Object& /*boss*/) const { return false; }
    virtual void AddBossActionCancelEffect(engine::Object& /*boss*/) {}

    /// One part of a boss as the script words see it: its master label and its hit points now.
    struct BossPart {
        std::string label;
        int32_t hp = 0;
    };
    /// The boss's parts in the order of its part list; empty when the object is no boss.
    virtual std::vector<BossPart> BossParts(const engine::Object& /*boss*/) const { return {}; }
    /// Appends a slot to those the part at that index of BossParts tints when it takes damage.
    virtual void AddDamageColorSlot(engine::Object& /*boss*/, std::size_t /*part*/, const std::string& /*slot*/) {}
    /// Keeps the head gauge of the object's enemy actor at its screen scale.
    virtual void UpdateUIScale(engine::Object& /*enemy*/) {}
    /// The enemy voice player on the object plays a voice of that kind; nothing without one.
    virtual void PlayEnemyVoice(engine::Object& /*enemy*/, EnemyVoiceType /*type*/) {}
    /// The first boss voice player in the scene plays a voice of that kind for the part label (empty
    /// for the boss itself); nothing without one.
    virtual void PlayBossVoice(BossVoiceType /*type*/, const std::string& /*partLabel*/) {}

    /// The effect shown when the enemy is hit.
    virtual void SetDamageEffectId(engine::Object& /*enemy*/, int32_t /*id*/) {}
    /// Sets the enemy's danger mark to its last stage, bursts it and hides the enemy's UI.
    virtual void EnemyUiBom(engine::Object& /*enemy*/) {}
    virtual void PlayBossBuffEffect(engine::Object& /*boss*/) {}

    /// The summon level of the enemy status on the object; 1 unless raised or without one.
    virtual int32_t StatusSummonLevel(const engine::Object& /*enemy*/) const { return 1; }
    /// Sets the level of the summon behaviour on the object; false when it carries none.
    virtual bool SetSummonLevel(engine::Object& /*object*/, int32_t /*level*/) { return false; }
    /// The levels of the active summon behaviours under the summoner (itself included), in hierarchy
    /// order; the index into this list names a behaviour to the two members below.
    virtual std::vector<int32_t> ActiveSummonLevels(engine::Object& /*summoner*/) { return {}; }
    virtual void SetLevelupActionScript(engine::Object& /*summoner*/, std::size_t /*summon*/,
                                        const std::string& /*script*/) {}
    virtual void SummonAtk(engine::Object& /*summoner*/, std::size_t /*summon*/) {}
    /// How many prisms the treasure box on the object drops; none when it is no treasure box.
    virtual std::optional<int32_t> TreasureBoxDropCount(const engine::Object& /*object*/) const { return std::nullopt; }
};

/// nullptr restores the default; the enemies must outlive their registration.
inline void SetBattleEnemyPort(BattleEnemyPort* enemies) { SeamRegistration<BattleEnemyPort>::Set(enemies); }
inline BattleEnemyPort& GetBattleEnemyPort() { return SeamRegistration<BattleEnemyPort>::Get(); }
