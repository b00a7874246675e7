#pragma once
// A boss's damage field on one formation panel: at set-up and then once a cycle it hits the alive main
// member whose last move ended on the panel, for a share of that member's maximum HP.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>

class TemporaryBattleStatusBase;

namespace engine {
class Object;
}

class DamagePanel final : public engine::Component {
public:
    /// Creates nothing (the component goes) on an object whose boss has no HP left or is changing its
    /// mode after a prevented death.
    void Setup(int32_t panelNo, std::shared_ptr<TemporaryBattleStatusBase> attacker, float maxTime, float effectValue,
               float cycle);
    /// Hits the member standing on the panel, if any.
    void Damage();
    /// A member landing here: the cycle restarts and, when its last move ends here, it is hit.
    void DamagePC(engine::Object& member);
    void PanelClear();
    float MaxTime() const { return maxTime_; }
    int32_t PanelNo() const { return panelNo_; }

protected:
    void Update() override;

private:
    /// Whether the member's last move ends on this panel.
    bool StandsHere(const engine::Object& member) const;
    void Hit(engine::Object& member) const;
    void End();

    float maxTime_ = 0;
    int32_t panelNo_ = 0;
    float time_ = 0;
    float subTime_ = 0;
    float cycleTime_ = 1;
    float damageProb_ = 0;
    std::shared_ptr<TemporaryBattleStatusBase> attacker_;
    engine::Ref<engine::Object> target_;
    engine::Ref<engine::Object> effect1_;
    bool ended_ = false;
};
