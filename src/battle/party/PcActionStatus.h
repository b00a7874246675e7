#pragma once
// A party member's panel moves (where it stands, where it goes next, a queued move) and its state,
// worked out every frame.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/session/PcMoveData.h"

#include <cstdint>

class BattlePartyBehaviour;
class CharacterBodyBehaviour;
class PcData;
class TemporaryBattleCharacter;

namespace engine {
class Object;
}

class PcActionStatus final : public engine::Component {
public:
    enum class Status : int32_t { Idling = 0, Busy = 1, Dying = 2, Dead = 3 };

    Status State() const { return m_State; }
    /// Dying, else Busy (in a swap list, or a motion other than "wait", "walk" or "dmg"), else Dead at
    /// HP 0, else Idling.
    void UpdateState();
    bool IsDying() const;
    bool IsBusy() const;
    bool IsDead() const;
    bool IsAlive() const { return m_State != Status::Dying && m_State != Status::Dead; }
    /// The current HP is below 1 (also without a record).
    bool IsHpZero() const;

    /// The last move lives in the member's battle record; invalid without one.
    PcMoveData LastPanelMoveData() const;
    void SetLastPanelMoveData(PcMoveData move);
    const PcMoveData& NextPanelMoveData() const { return m_NextPanelMoveData; }
    void SetNextPanelMoveData(PcMoveData move) { m_NextPanelMoveData = std::move(move); }
    const PcMoveData& ReservationPanelMoveData() const { return m_ReservationPanelMoveData; }
    void SetReservationPanelMoveData(PcMoveData move) { m_ReservationPanelMoveData = std::move(move); }

    /// A pending move with a destination becomes the last move; the pending move becomes invalid
    /// either way and the record's LastPanelNum follows the last move.
    void NowPanelUpdate();
    /// Pending move := last move.
    void SetNextToNow();
    /// The board object of the last move's destination; nullptr when the member stands on no panel.
    engine::Object* NowPanel() const;
    /// The member stands on the panel (none for another number) at its anchor; pending and queued
    /// moves become invalid.
    void setupPanel(int32_t panelNumber);

    /// The member's record; nullptr before the party controller has linked it.
    std::shared_ptr<TemporaryBattleCharacter> Record() const;

protected:
    void Update() override { UpdateState(); }

private:
    PcData* Data() const;
    CharacterBodyBehaviour* Body() const;
    bool InSwapList() const;
    int32_t Hp() const;

    mutable engine::Ref<PcData> m_PcData;
    mutable engine::Ref<CharacterBodyBehaviour> m_Body;
    Status m_State = Status::Idling;
    PcMoveData m_NextPanelMoveData;
    PcMoveData m_ReservationPanelMoveData;
    /// The controller whose swap lists the state reads; they stay the controller's.
    mutable engine::Ref<BattlePartyBehaviour> party_;
};
