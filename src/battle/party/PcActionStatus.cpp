/*
 * Keeps one member's panel moves and derives its state each frame from HP, motion and the party's
 * swap lists. A move starts as pending, is committed to the battle record by NowPanelUpdate, and
 * from then on is the place NowPanel answers with. Without a record HP reads as 0 and the last
 * move as invalid, so an unlinked member is never Idling.
 */
#include "battle/party/PcActionStatus.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>

namespace {

/// The motions of a member that stands ready for a command.
bool IsIdleMotion(const std::string& motion) { return motion == "wait" || motion == "walk" || motion == "dmg"; }

template <typename List>
bool ListsObject(const List& list, const engine::Object& object) {
    // Matches by address, so the list must hold this very object.
    return std::find(list.begin(), list.end(), &object) != list.end();
}

}  // namespace

void PcActionStatus::UpdateState() {
    // The order decides: HP 0 with the death component is Dying even in a motion that would count
    // as busy, while HP 0 without it stays Busy until the motion is idle and the swap lists let
    // go, and only then turns Dead.
    if (IsDying()) m_State = Status::Dying;
    else if (IsBusy()) m_State = Status::Busy;
    else if (IsDead()) m_State = Status::Dead;
    else m_State = Status::Idling;
}

bool PcActionStatus::IsDying() const { return IsHpZero() && GetObject().GetComponent<PcActionDeathBehaviour>(); }

bool PcActionStatus::IsBusy() const {
    if (InSwapList()) return true;
    const CharacterBodyBehaviour* body = Body();
    return body && !IsIdleMotion(body->getMotionName());
}

bool PcActionStatus::IsDead() const { return IsHpZero(); }

bool PcActionStatus::IsHpZero() const { return Hp() < 1; }

int32_t PcActionStatus::Hp() const {
    const auto record = Record();
    return record ? record->Hp() : 0;
}

PcMoveData PcActionStatus::LastPanelMoveData() const {
    const auto record = Record();
    return record ? record->LastPanelMoveData() : PcMoveData::InvalidData();
}

void PcActionStatus::SetLastPanelMoveData(PcMoveData move) {
    if (const auto record = Record()) record->SetLastPanelMoveData(std::move(move));
}

void PcActionStatus::NowPanelUpdate() {
    const auto record = Record();
    // With last panel 2 and pending panel 5, the last becomes 5 and the pending move invalid; a
    // second call keeps 5.
    if (record && m_NextPanelMoveData.GetDestinationPanelNumber() != PcMoveData::INVALID_PANEL_NUMBER)
        record->SetLastPanelMoveData(m_NextPanelMoveData);
    m_NextPanelMoveData = PcMoveData::InvalidData();
    if (record) record->SetLastPanelNum(record->LastPanelMoveData().GetDestinationPanelNumber());
}

void PcActionStatus::SetNextToNow() { m_NextPanelMoveData = LastPanelMoveData(); }

engine::Object* PcActionStatus::NowPanel() const {
    const int32_t number = LastPanelMoveData().GetDestinationPanelNumber();
    PanelGroup* group = PanelGroup::Instance();
    return group && number >= 1 ? group->getPanel(number) : nullptr;
}

void PcActionStatus::setupPanel(int32_t panelNumber) {
    // A number without a panel is stored as INVALID_PANEL_NUMBER and leaves the object's position
    // as it was.
    const bool onBoard = FormationPanel::GetFromPanelNumber(panelNumber) != nullptr;
    SetLastPanelMoveData(PcMoveData({}, onBoard ? panelNumber : PcMoveData::INVALID_PANEL_NUMBER));
    if (PanelGroup* group = PanelGroup::Instance(); group && onBoard)
        GetObject().SetPosition(group->getPanelPosition(panelNumber));
    m_NextPanelMoveData = PcMoveData::InvalidData();
    m_ReservationPanelMoveData = PcMoveData::InvalidData();
}

std::shared_ptr<TemporaryBattleCharacter> PcActionStatus::Record() const {
    const PcData* data = Data();
    return data ? data->Data : nullptr;
}

PcData* PcActionStatus::Data() const {
    // An empty reference is looked up again on the next call, so a PcData added later is still
    // found.
    if (!m_PcData) m_PcData = GetObject().GetComponent<PcData>();
    return m_PcData.Get();
}

CharacterBodyBehaviour* PcActionStatus::Body() const {
    if (!m_Body) m_Body = GetObject().GetComponent<CharacterBodyBehaviour>();
    return m_Body.Get();
}

bool PcActionStatus::InSwapList() const {
    if (!party_) party_ = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    const BattlePartyBehaviour* party = party_.Get();
    return party && (ListsObject(party->GetMainToSubMemberList(), GetObject()) ||
                     ListsObject(party->GetSubToMainMemberList(), GetObject()));
}
