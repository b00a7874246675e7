/*
 * Builds a path of panels from the key presses in the keystroke log and hands it to the party as
 * moves. Each frame either issues a touched member's pattern or extends the path, switches the
 * panel colliders and issues the path once the pointer is up. Both ways pass through Accepts, so
 * the same rules hold for drawn paths and patterns. Issuing empties the path but keeps the moves
 * for later questions about the last trace.
 */
#include "battle/party/FormationPanelTraceController.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelKeyInput.h"
#include "content/MasterFormationPattern.h"
#include "content/SoundManager.h"
#include "engine/Collider2D.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "ui/extensions/IntExtentions.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr FormationPanelKey AllKeys[] = {
    FormationPanelKey::Panel1, FormationPanelKey::Panel2, FormationPanelKey::Panel3,
    FormationPanelKey::Panel4, FormationPanelKey::Panel5, FormationPanelKey::Panel6,
    FormationPanelKey::Panel7, FormationPanelKey::Panel8, FormationPanelKey::Panel9,
};

void SetColliderActive(engine::Collider2D* collider, bool active) {
    if (collider) collider->GetObject().SetActive(active);
}

}  // namespace

void FormationPanelTraceController::Update() {
    if (!interactable_) return;
    // A touched face icon takes up the whole frame: the newest keystrokes are not traced and the
    // colliders are not updated.
    if (const auto member = touchedFaceIconCharacter_.lock()) {
        // Reset before issuing, so one touch issues the pattern once.
        touchedFaceIconCharacter_.reset();
        Issue(member);
        return;
    }
    touchedFaceIconCharacter_.reset();
    // The oldest entry of the newest frame first; the entry just before it ends the previous frame, so
    // a key held over from that frame traces nothing.
    for (int32_t offset = FormationPanelKeyInput::GetKeystrokeCount() - 1; offset >= 0; --offset)
        for (FormationPanelKey key : AllKeys)
            if (FormationPanelKeyInput::GetKeyDown(key, offset)) Trace(key);
    // Done after tracing, so the first panel of a path switches the board to the trace colliders
    // in the same frame.
    UpdateColliders();
    const bool held = GetRuntime().Service<engine::InputServices>().GetInput().MouseButtonHeld(0);
    // The button being up is not enough: the newest entry must also be None. Injected keys that
    // replace a None entry are therefore traced first, and the path is issued when a later None
    // entry arrives.
    if (!held && !tracingPanelList_.empty() && FormationPanelKeyInput::GetKeystroke(0) == FormationPanelKey::None)
        Issue();
}

void FormationPanelTraceController::Clear() {
    tracingPanelList_.clear();
    lastIssuedMoves_.clear();
    UpdateTracingPanelAppearance();
}

std::vector<int32_t> FormationPanelTraceController::TracingPanelNumbers() const {
    std::vector<int32_t> numbers;
    // A Ref whose panel is gone is skipped, so the result can be shorter than the path.
    for (const auto& panel : tracingPanelList_)
        if (panel) numbers.push_back(panel->PanelNumber());
    return numbers;
}

void FormationPanelTraceController::Trace(FormationPanelKey key) {
    if (FormationPanel* panel = FormationPanel::GetFromPanelKey(key)) Trace(*panel);
}

bool FormationPanelTraceController::Accepts(const FormationPanel& panel) const {
    const FormationPanelCondition* condition = FormationPanelCondition::Instance();
    // Without a condition instance no panel is refused on this ground. With one, Failure alone is
    // let through, while Ice or Pause refuses the panel.
    if (condition && !condition->IsNormalOrFailure(panel.Row(), panel.Column())) return false;
    if (tracingPanelList_.empty()) return true;
    const FormationPanel* newest = tracingPanelList_.back().Get();
    if (!newest) return true;
    // Diagonal neighbours count: from row 1, column 1, the panel at row 2, column 2 is accepted
    // and the one at row 3, column 1 is not. Only the newest panel is compared, so a path may
    // return to an earlier one, as in 1, 2, 1.
    return newest != &panel && std::abs(panel.Row() - newest->Row()) <= 1 &&
           std::abs(panel.Column() - newest->Column()) <= 1;
}

void FormationPanelTraceController::Trace(FormationPanel& panel) {
    if (!Accepts(panel)) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TouchSe);
    // A fourth panel pushes out the oldest: 1, 2, 3 followed by 6 leaves 2, 3, 6.
    tracingPanelList_.emplace_back(&panel);
    while (tracingPanelList_.size() > MaxTracingPanels) tracingPanelList_.erase(tracingPanelList_.begin());
    UpdateTracingPanelAppearance();
}

void FormationPanelTraceController::Issue() {
    std::vector<PcMoveData> moves;
    // The empty weak pointer marks a move that is tied to no particular member, unlike the moves
    // of a pattern.
    for (int32_t number : TracingPanelNumbers()) moves.emplace_back(std::weak_ptr<TemporaryBattleCharacter>{}, number);
    Issue(moves);
}

void FormationPanelTraceController::Issue(const std::shared_ptr<TemporaryBattleCharacter>& member) {
    // The old path has to go first, or its newest panel would decide which pattern panels are
    // accepted.
    Clear();
    // Pattern panels that Accepts refuses are left out, so fewer than three moves may result.
    // Without a pattern, an empty list of moves is still issued.
    if (const auto pattern = member->MasterFormationPattern()) {
        for (int32_t number : {pattern->pattern1(), pattern->pattern2(), pattern->pattern3()})
            Trace(IntExtentions::ToFormationPanelKey(number));
    }
    std::vector<PcMoveData> moves;
    for (int32_t number : TracingPanelNumbers()) moves.emplace_back(member, number);
    Issue(moves);
}

void FormationPanelTraceController::Issue(const std::vector<PcMoveData>& moves) {
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>()) party->OnPanelTraced(moves);
    // Stored after the party has been called, so during OnPanelTraced LastIssuedMoves does not yet
    // show these moves. The tap handler later reads their count to tell a drag from a tap.
    lastIssuedMoves_ = moves;
    tracingPanelList_.clear();
    UpdateTracingPanelAppearance();
}

void FormationPanelTraceController::UpdateTracingPanelAppearance() const {
    const std::vector<int32_t> traced = TracingPanelNumbers();
    // Goes through all nine numbers, not just the traced ones, so that a panel pushed out of the
    // path loses its Tracing look.
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        FormationPanel* panel = FormationPanel::GetFromPanelNumber(number);
        if (!panel) continue;
        if (std::find(traced.begin(), traced.end(), number) != traced.end())
            panel->SetAppearance(FormationPanel::Appearance::Tracing);
        else
            panel->ResetAppearance(FormationPanel::Appearance::Tracing);
    }
}

void FormationPanelTraceController::UpdateColliders() const {
    // The two colliders of a panel are switched in opposition. As the parser finds panels through
    // colliders, this decides which areas the next pointer samples can hit.
    const bool tracing = !tracingPanelList_.empty();
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        FormationPanel* panel = FormationPanel::GetFromPanelNumber(number);
        if (!panel) continue;
        SetColliderActive(panel->TraceCollider(), tracing);
        SetColliderActive(panel->TouchCollider(), !tracing);
    }
}
