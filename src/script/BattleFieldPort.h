#pragma once
// What the character bodies and behaviours ask of the battle field, which sits above them: the pause
// behaviour every pausable battle object carries, the shadows that follow characters, jumps, the battle
// UI's slides and the background world switch. Until the battle registers its field at start-up, no
// object gets a pause behaviour, shadows are placed where they were made but follow nothing,
// nothing jumps or slides, and no canvas gets a world switcher.

#include "engine/Math.h"
#include "state/SeamRegistration.h"

#include <functional>
#include <optional>

namespace engine {
class Object;
}

class BattleFieldPort {
public:
    virtual ~BattleFieldPort() = default;

    /// Gives the object a pause behaviour when it has none.
    virtual void AddPauseBehaviour(engine::Object& /*object*/) {}
    /// The pause behaviour's flag; none when the object has no pause behaviour.
    virtual std::optional<bool> IsPause(const engine::Object& /*object*/) const { return std::nullopt; }
    /// Stops (true) or restarts (false) every moving part of the object through its pause behaviour.
    virtual void CharacterPause(engine::Object& /*object*/, bool /*pause*/) {}

    /// Adds a shadow behaviour to the shadow that follows the character from now on; with keepPosY
    /// the shadow keeps the height of its first placement.
    virtual void FollowWithShadow(engine::Object& /*shadow*/, engine::Object& /*character*/, bool /*keepPosY*/) {}
    /// The offset the shadow's behaviour adds to its local position.
    virtual void SetShadowOffset(engine::Object& /*shadow*/, engine::Vector3 /*offset*/) {}

    /// Speed of a party member's jump from its panel to an enemy, in units a second.
    static constexpr float PcPanelToEnemySpeed = 2000;
    /// Replaces the object's jump move by one towards the world position at the speed; with
    /// removeMoveTweens its running move tweens stop first. onLand runs once, when it lands.
    virtual void StartJump(engine::Object& /*object*/, engine::Vector3 /*target*/, float /*speed*/,
                           bool /*removeMoveTweens*/, std::function<void()> /*onLand*/) {}

    /// Slide the battle header, the right header and the formation panel board out, and back in.
    virtual void UIOutBoss() {}
    virtual void SlideInUI(bool /*stay*/) {}

    /// The background world switcher of a canvas: whether it shows the normal world; none when the
    /// canvas has no switcher.
    virtual std::optional<bool> IsBgWorldNormal(const engine::Object& /*canvas*/) const { return std::nullopt; }
    /// Gives the canvas a switcher when it has none; false when it still has none.
    virtual bool AddBgWorldSwitcher(engine::Object& /*canvas*/) { return false; }
    /// The centre of the switcher's circular wipe, in canvas units.
    virtual void SetBgWorldCenter(engine::Object& /*canvas*/, engine::Vector2 /*center*/) {}
    virtual void StartBGNormalToShadowWorld(engine::Object& /*canvas*/) {}
    virtual void StartBGShadowWorldToNormal(engine::Object& /*canvas*/) {}
};

/// nullptr restores the default; the field must outlive its registration.
inline void SetBattleFieldPort(BattleFieldPort* field) { SeamRegistration<BattleFieldPort>::Set(field); }
inline BattleFieldPort& GetBattleFieldPort() { return SeamRegistration<BattleFieldPort>::Get(); }
