#pragma once
// The marker on an enemy a boss summoned: the boss's status counts it as alive from its first frame
// until its death (at once for a forced one, BossWaitNextCreateEnemy's six seconds later otherwise).

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Object;
}

class BossCreateEnemy final : public engine::Component {
public:
    /// Called by the enemy's death when it starts; nothing once the boss is gone.
    void OnDeath();

    int32_t StatusId = 0;
    bool ForcedCreateEnemy = false;
    engine::Ref<engine::Object> BossObject;

protected:
    void Start() override;
};

/// On the boss: forgets a dead, not forced sub-enemy after ForgetTime of animation time.
class BossWaitNextCreateEnemy final : public engine::Component {
public:
    static constexpr float ForgetTime = 6;

    int32_t StatusId = 0;
    float time = 0;

protected:
    void Update() override;
};
