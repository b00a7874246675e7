#pragma once
// The receiver of every hit on an ordinary enemy: takes the HP off, flashes, shakes and knocks the
// body back, stuns, shows the number, drops prism for the HP lost and starts the death at 0 HP; after
// the flash it puts the enemy back into its earlier motion and removes itself.

#include "battle/enemies/EnemyParts.h"
#include "engine/Math.h"
#include "script/BattleCalcRecords.h"
#include "script/CharaDamage.h"

#include <optional>
#include <string>

namespace engine {
class Object;
}

class EnemyDamageBehavior final : public CharaDamage {
public:
    static constexpr engine::Color DAMAGE_ADDIVE_COLOR{1, 0, 0, 1};
    static constexpr float FlashTime = 0.6f;

    /// The enemy's receiver, added when it has none.
    static EnemyDamageBehavior& Of(engine::Object& enemy);
    /// One hit through the enemy's receiver, added when missing.
    static void Hit(engine::Object& enemy, const DamageData& ddata, bool isDropPrism);

    /// One hit: isDropPrism is false for the follow-up damage, which drops no prism.
    void setDamage(const DamageData& ddata, bool isDropPrism);

    /// The prism points a hit drops: the row's prism times the fraction of the maximum HP lost times
    /// the whole hundreds of the drop rate; 0 for a maximum of 0.
    static float PrismPoints(int32_t prism, int32_t hpLost, int32_t maxHp, int32_t prismDropProb);

    const std::optional<std::string>& PrevMotion() const { return prevMotion; }

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    void Flash();
    void DamageMotion();
    void Shake();
    void KnockBack();
    void Stun();
    void ShowNumber(const DamageData& ddata);
    void DropPrism(const DamageData& ddata, int32_t hpLost);

    std::optional<std::string> prevMotion;
    EnemyParts parts_;
};
