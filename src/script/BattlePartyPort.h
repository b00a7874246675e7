#pragma once
// What the action-script player asks of the battle's party, which sits above it. Until the party
// registers itself at start-up, no object is a party member, the boss has no target panels, no
// panel holds a danger mark and no prism burst waits.

#include "engine/Math.h"
#include "state/SeamRegistration.h"

#include <optional>
#include <string>

namespace engine {
class Object;
}

class BattlePartyPort {
public:
    virtual ~BattlePartyPort() = default;

    /// The object carries a party member's actor.
    virtual bool IsPartyMember(const engine::Object& /*object*/) const { return false; }
    /// The world position in the middle of the first boss's target panels for the action of that
    /// section tag; none without a boss.
    virtual std::optional<engine::Vector3> GetBossTargetCenter(const std::string& /*actionName*/) const {
        return std::nullopt;
    }

    /// Removes the attacker from the danger lists of the nine formation panels.
    virtual void RemoveDangerAtAllPanel(engine::Object& /*attacker*/) {}
    /// Runs the pending start action of the next member's prism burst, if one is set.
    virtual void InvokeNextPrismBurstStartActionIfExists() {}
};

/// nullptr restores the default; the party must outlive its registration.
inline void SetBattlePartyPort(BattlePartyPort* party) { SeamRegistration<BattlePartyPort>::Set(party); }
inline BattlePartyPort& GetBattlePartyPort() { return SeamRegistration<BattlePartyPort>::Get(); }
