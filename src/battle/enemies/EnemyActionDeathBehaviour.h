#pragma once
// An enemy's death, started by adding the behaviour: the action stops, the kill is recorded, the body
// flashes red, shakes and is knocked back, the drops fly out, the enemy fades and is destroyed, and the
// last death of the battle closes the party's trace. A monster script's "DEATH" section takes over
// instead when there is one.

#include "battle/enemies/EnemyParts.h"
#include "script/TvBehaviour.h"

#include <string>

namespace engine {
class Object;
}

/// The sequence both death behaviours share; the plain one shakes, speaks, records the kill at once
/// and hands a "DEATH" section the whole enemy.
class EnemyDeathSequence : public TvBehaviour {
public:
    static constexpr const char* DeathSection = "DEATH";
    static constexpr const char* LastHitScript = "Battle_hit";
    static constexpr const char* LastHitSection = "LAST_HIT";
    static constexpr float FlashTime = 0.6f;
    static constexpr float DropWait = 0.15f;
    static constexpr float ShadowFadeTime = 0.33f;
    static constexpr float FadeTime = 0.35f;

protected:
    explicit EnemyDeathSequence(bool full) : full_(full) {}

    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Death();
    void RecordKill();
    /// A boss's sub-enemy tells its boss it died.
    void TellSummoner();
    bool HasDeathSection() const;

    bool full_;
    EnemyParts parts_;
};

class EnemyActionDeathBehaviour final : public EnemyDeathSequence {
public:
    EnemyActionDeathBehaviour() : EnemyDeathSequence(true) {}
};
