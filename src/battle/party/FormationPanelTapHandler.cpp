/*
 * Turns a click on a panel's tap area into opening or closing the character menu. The button
 * callback only sets a flag; Update clears it and handles the tap, so a refused tap is dropped and
 * not tried again later. The Check methods read the party, the panel's member, the trace
 * controller and the menu afresh for each tap.
 */
#include "battle/party/FormationPanelTapHandler.h"

#include "battle/flow/Battle.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PcData.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <charconv>
#include <string>

namespace {

// Accepts a null member and gives an empty pointer, so callers can pass on the result of a panel
// lookup untested.
std::shared_ptr<TemporaryBattleCharacter> RecordOf(const engine::Object* member) {
    const PcData* data = member ? member->GetComponent<PcData>() : nullptr;
    return data ? data->Data : nullptr;
}

}  // namespace

void FormationPanelTapHandler::SetUp() {
    if (auto* button = GetObject().GetComponent<engine::Button>()) {
        // The callback tests its Ref before use, so a click that arrives when the handler is gone
        // does nothing.
        button->OnClick().Add(this, [self = engine::Ref<FormationPanelTapHandler>(this)] {
            if (self) self->OnClick();
        });
    }
}

FormationPanel* FormationPanelTapHandler::GetPanel() const {
    const std::string& name = GetObject().Name();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be a number: "5" gives panel 5, while "5a" stops before the a and
    // gives nullptr, as does an empty name.
    if (error != std::errc{} || end != name.data() + name.size()) return nullptr;
    return FormationPanel::GetFromPanelNumber(number);
}

void FormationPanelTapHandler::Update() {
    if (!clicked_) return;
    clicked_ = false;
    engine::Runtime& runtime = GetRuntime();
    // Read before the menu may be closed below, so the later test uses the state at the time of
    // the tap.
    const bool menuWasOpen = CharacterMenu::IsOpen(runtime);
    const FormationPanel* panel = GetPanel();
    engine::Object* member = panel ? panel->GetPcGameObject() : nullptr;
    // A tap on a panel without a member closes an open menu even while the class-wide gate is off.
    if (!member && menuWasOpen) CharacterMenu::Close(runtime);
    // With a menu already open, neither a disabled trace nor the length of the last trace blocks
    // the tap, provided the battle view is enabled. With none open, a last trace of two or more
    // panels refuses it, which keeps a drag from opening a menu. The member check also ensures
    // that the record passed to Open is not empty.
    if (intaractable_ && CheckEveryoneIsStandby() && CheckActivePcExistsOnPanel() &&
        (CheckTraceIsEnable() || CheckMenuIsOpened()) && (menuWasOpen || !CheckUserIsTraced()))
        CharacterMenu::Open(runtime, RecordOf(member));
}

bool FormationPanelTapHandler::CheckEveryoneIsStandby() const {
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    return party && party->GetState() == BattlePartyBehaviour::State::EveryoneIsStandby;
}

bool FormationPanelTapHandler::CheckActivePcExistsOnPanel() const {
    const FormationPanel* panel = GetPanel();
    const auto record = RecordOf(panel ? panel->GetPcGameObject() : nullptr);
    return record && !record->IsStun();
}

bool FormationPanelTapHandler::CheckTraceIsEnable() const {
    const auto* trace = GetRuntime().FindObjectOfType<FormationPanelTraceController>();
    return trace && trace->Enabled() && trace->Interactable();
}

bool FormationPanelTapHandler::CheckMenuIsOpened() const {
    const Battle* battle = Battle::Instance();
    return battle && battle->Enabled() && CharacterMenu::IsOpen(GetRuntime());
}

bool FormationPanelTapHandler::CheckUserIsTraced() const {
    const auto* trace = GetRuntime().FindObjectOfType<FormationPanelTraceController>();
    return trace && trace->LastTracingPanelCount() > 1;
}
