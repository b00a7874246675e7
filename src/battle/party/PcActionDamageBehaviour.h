#pragma once
// A party member's reaction to a hit.

#include "engine/Component.h"

#include <cstdint>

class TemporaryBattleStatusBase;

class PcActionDamageBehaviour final : public engine::Component {
public:
    /// A hit of the attacker for the points; the member takes no hits yet.
    void setDamage(TemporaryBattleStatusBase* /*attacker*/, int32_t /*damage*/) {}
};
