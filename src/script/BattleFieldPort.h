#pragma once
// What the character bodies and behaviours ask of the battle field, which sits above them: the pause
// behaviour every pausable battle object carries, the shadows that follow characters, the delayed
// hit effects, jumps, the battle UI's slides, the background world switch and the battle tutorial's
// lock, and treasure prisms. Until the battle registers its field at start-up, no object gets a pause
// behaviour, shadows are placed where they were made but follow nothing, no delayed hit effect is
// spawned, nothing jumps or slides, no canvas gets a world switcher, nothing is locked and no object
// becomes a treasure prism.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

/// The settings of one spawned hit effect.
struct HitEffectData {
    std::string EffectName;
    std::string MaterialName;
    /// Frames per picture.
    int32_t Span = 1;
    /// The effect follows its target.
    bool Follow = false;
};

/// The placement of one spawned hit effect: offset from the hit point, scale, and the range of its
/// random angle in degrees.
struct HitTransromData {
    float OffsetX = 0;
    float OffsetY = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float MinAngle = 0;
    float MaxAngle = 0;
};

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

    /// One hit effect at each target's hit position in the order of its x, each delayed by
    /// (x - first x) * delay / 400 seconds; without targets and with noTargetEffect, one in front of the
    /// actor. time > 0: each effect repeats and goes after that many seconds. root may be nullptr.
    virtual void CreateEffectDelay(const std::vector<engine::Ref<engine::Object>>& /*targets*/, bool /*noTargetEffect*/,
                                   const HitEffectData& /*settings*/, const HitTransromData& /*placement*/,
                                   engine::Object& /*actor*/, float /*delay*/, engine::Object* /*root*/,
                                   float /*time*/) {}

    /// Speed of a party member's jump from its panel to an enemy, in units a second.
    static constexpr float PcPanelToEnemySpeed = 2000;
    /// A script jump's base speed in units a second, before the word's own factors.
    static constexpr float JumpDefaultSpeed = 1500;
    /// The name of the position tweens that a jump may stop when it starts.
    static constexpr const char* MoveTweenName = "move";
    /// Replaces the object's jump move by one towards the world position at the speed; with
    /// removeMoveTweens its running move tweens stop first. onLand runs once, when it lands.
    virtual void StartJump(engine::Object& /*object*/, engine::Vector3 /*target*/, float /*speed*/,
                           bool /*removeMoveTweens*/, std::function<void()> /*onLand*/) {}
    /// The object carries a jump move, which goes when its jump lands.
    virtual bool HasJumpMove(const engine::Object& /*object*/) const { return false; }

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

    /// The battle tutorial holds its lock over the prism gauge (the prism burst is not yet released).
    virtual bool HasBattleTutorialLock() const { return false; }

    /// Makes the object a treasure prism flying to the treasure counter; a count replaces the one its
    /// set-up gave it.
    virtual void MakeTreasurePrism(engine::Object& /*object*/, std::optional<int32_t> /*count*/) {}
};

/// nullptr restores the default; the field must outlive its registration.
inline void SetBattleFieldPort(BattleFieldPort* field) { SeamRegistration<BattleFieldPort>::Set(field); }
inline BattleFieldPort& GetBattleFieldPort() { return SeamRegistration<BattleFieldPort>::Get(); }
