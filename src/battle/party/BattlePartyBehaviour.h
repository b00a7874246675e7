#pragma once
// The party controller of the battle field: the summary state the battle view watches.

#include "engine/Component.h"

#include <vector>

namespace engine {
class Object;
}

class BattlePartyBehaviour final : public engine::Component {
public:
    enum class State { EveryoneIsStandby = 0, AnyoneIsBusy = 1, EveryoneIsDead = 2 };

    /// Until the party acts on the field, everyone stands by.
    State GetState() const { return State::EveryoneIsStandby; }
    /// The living main member with the lowest slot (one being swapped in counts, one being swapped out
    /// does not); none while no member stands on the field.
    engine::Object* GetHeadAliveMainAndMoveMember() const { return nullptr; }
    /// Makes the living main members walk (true) or stand (false); until members stand on the field
    /// only the last order is kept.
    void PartyMove(bool move) { partyMove_ = move; }
    bool IsPartyMove() const { return partyMove_; }
    /// A continue's revival of the party; nothing while no member stands on the field.
    void Recover() {}
    /// The objects of the living main members; none while no member stands on the field.
    std::vector<engine::Object*> GetAliveMainList() const { return {}; }
    /// The living main members that are active; none while no member stands on the field.
    std::vector<engine::Object*> GetAliveMainAndActiveList() const { return {}; }

private:
    bool partyMove_ = false;
};
