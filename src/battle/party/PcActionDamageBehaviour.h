#pragma once
// A party member's damage entry: every hit on the member (enemy and boss attacks, damage fields, the
// HP a skill costs) goes through setDamage, which takes the HP, floors it in the first tutorial battle,
// plays the hit reaction while the party stands by, stuns, pops the number up, drops prism and starts
// the death. The behaviour removes itself once no hit flash is left.

#include "engine/Math.h"
#include "engine/TweenRunner.h"
#include "script/BattleCalcRecords.h"
#include "script/CharaDamage.h"

namespace engine {
class Object;
}

class PcActionDamageBehaviour final : public CharaDamage {
public:
    static constexpr engine::Color DAMAGE_ADDIVE_COLOR{0.635f, 0.055f, 0, 1};
    static constexpr float FlashTime = 0.6f;
    static constexpr engine::Vector3 ShakeAmount{10, 5, 0};
    /// Prism points of a full HP bar.
    static constexpr int32_t MemberPrism = 100;

    /// The member's entry, added when it has none.
    static PcActionDamageBehaviour& Of(engine::Object& member);
    /// One hit.
    void setDamage(const DamageData& ddata);
    /// The HP the last hit took, before the tutorial floor gave any back.
    int32_t LastHpLost() const { return lastHpLost_; }
    /// The prism points of a hit: a full bar's share of the HP lost times the whole hundreds of the
    /// member's drop rate.
    static float PrismPoints(int32_t hpLost, int32_t maxHp, int32_t prismDrop);

    /// A flash from the colour to clear on the member, restarting a running one.
    static void Flash(engine::Object& member, engine::Color from);
    /// The shake of the member's "Body" (x 10, y 5, 0.6 s); 0 without one.
    static engine::TweenId ShakeBody(engine::Object& member, engine::TweenSpace space);

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    void React();
    void Stun();
    void DropPrism(int32_t hpLost, int32_t maxHp, int32_t prismDrop);

    int32_t lastHpLost_ = 0;
};
