#pragma once
// A timed recovery: every StartTime seconds of the fight it heals Rate percent of its status's maximum
// HP, for ActiveTime seconds; a boss's or part's heals go through the lane's damage receiver. It ends
// with its time, with its combatant's death and, for a part, with its boss's.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>

class BossDamage;
class TemporaryBattleStatusBase;

namespace engine {
class Object;
}

class TimeAutoRecover final : public engine::Component {
public:
    /// Seconds of regeneration at or above which it never runs down.
    static constexpr float EndlessTime = 2000;
    static constexpr const char* EffectScript = "CharaBuff";
    static constexpr const char* MemberEffectSection = "REGENERATION";
    static constexpr const char* BossEffectSection = "REGENERATION_BOSS";

    float ActiveTime = EndlessTime;
    /// Seconds until the next heal.
    float IntervalTime = 8;
    /// The interval that restarts after each heal.
    float StartTime = 8;
    /// Percent of the maximum HP per heal.
    int32_t Rate = 5;
    /// The heal effect's scale and its position relative to the object.
    engine::Vector3 Scale = engine::Vector3::One();
    engine::Vector3 Offset{};
    std::shared_ptr<TemporaryBattleStatusBase> status;
    /// The boss lane's receiver the heals go through; none for a party member.
    engine::Ref<::BossDamage> BossDamage;

    /// The player of the heal effect played last; nullptr once it is gone.
    engine::Object* Target() const { return target_.Get(); }

protected:
    void Update() override;

private:
    /// Whether the regeneration is over: its combatant is dead, its time ran out or its boss is gone.
    bool IsOver() const;
    void End();
    void Heal();
    void PlayEffect(const char* section);

    engine::Ref<engine::Object> target_;
    bool first = true;
};
