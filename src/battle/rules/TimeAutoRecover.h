#pragma once
// A timed recovery: every StartTime seconds it heals Rate percent of its status's maximum HP, for
// ActiveTime seconds; a boss's heals go through the lane's damage receiver. Set up by its creators;
// its steps come with the timed battle effects.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/CharaDamage.h"

#include <cstdint>
#include <memory>

class TemporaryBattleStatusBase;

class TimeAutoRecover final : public engine::Component {
public:
    /// Seconds of regeneration at or above which it never runs down.
    static constexpr float EndlessTime = 2000;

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
    engine::Ref<CharaDamage> BossDamage;
};
