#pragma once
// One stun of a combatant: marks its status stunned, shows the stars, waits until the combatant may be
// stunned safely (a boss finishing its action, an enemy its attack), runs the stun time and recovers.
// A party member's panel is marked failed meanwhile; afterwards a member or a boss gets its no-stun
// window. Stuns never stack: a stun on a stunned status removes itself.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TemporaryBattleStatusBase;

namespace engine {
class Object;
}

class StunCondition final : public TvBehaviour {
public:
    static constexpr const char* StunSe = "se_btl_piyori";
    static constexpr int32_t FirstEffectId = 10040;
    static constexpr int32_t SecondEffectId = 10039;
    static constexpr const char* EffectMaterial = "DefaultUIScreenMaterial";
    static constexpr float NoStunWindow = 6;

    /// Played on the body when the stun ends; empty for none.
    std::string EndMotion;
    /// Played when the stun takes hold after a wait; empty for none.
    std::string StartMotion;
    /// Stun length in seconds.
    float WaitTime = 6;
    /// Local position of the stun effects (the body's head-effect position).
    engine::Vector3 EffectPosition{};
    /// Called once with each effect after it is placed.
    std::function<void(engine::Object&)> EffectFunc;

    /// Ends the stun at once, without the end motion.
    void PcStunRecover();
    /// The status a stun on the object belongs to: a boss object's stun target, an enemy's monster
    /// status, else the status the character status view refers to.
    static std::shared_ptr<TemporaryBattleStatusBase> StatusOf(const engine::Object& object);

    const std::shared_ptr<TemporaryBattleStatusBase>& Status() const { return m_Stateus; }
    /// The panel marked failed for a stunned party member; 0 otherwise.
    int32_t Target() const { return target; }
    engine::Object* Effect1() const { return effect1.Get(); }
    engine::Object* Effect2() const { return effect2.Get(); }

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override;

private:
    engine::Routine BossWait();
    engine::Routine AttackerWait();
    engine::Routine StunMain();
    void CreateEffects();
    engine::Object* CreateEffect(int32_t id);
    void PlayMotion(const std::string& motion);
    void Recover();
    void ClearPanel();

    std::shared_ptr<TemporaryBattleStatusBase> m_Stateus;
    engine::Ref<engine::Object> effect1;
    engine::Ref<engine::Object> effect2;
    int32_t target = 0;
    bool recovered_ = false;
};
