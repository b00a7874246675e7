/*
 * Shows the stored treasure hunt period in a popup and supplies the same period as text to other
 * callers. SetUp resolves the nodes that SetPriodText writes to, so the label is filled only after
 * the view has been created. The input listener ties the close button to the popup's
 * disappearance.
 */
#include "gacha/TreasureHuntHolding.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shop/LimitedPackRules.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"

namespace TreasureHuntPeriod {

// Looked up again on each call, so a text shows the period stored when it was built and a label
// does not follow later changes.
DateTime Start() {
    const auto& period = TemporaryData::TreasureHunt();
    return period ? period->start_at() : ZeroDateTime();
}

DateTime End() {
    const auto& period = TemporaryData::TreasureHunt();
    return period ? period->end_at() : ZeroDateTime();
}

// The color tag is markup for the label to interpret; NoteText leaves it out. Zero date-times are
// formatted like any others.
std::string NoticeText(DateTime start, DateTime end) {
    return "開催期間 <color=orange>" + LimitedPackRules::PeriodText(start) + " 〜 " + LimitedPackRules::PeriodText(end) +
           "</color>";
}

std::string NoteText(DateTime start, DateTime end) {
    return "開催期間は" + LimitedPackRules::PeriodText(start) + " 〜 " + LimitedPackRules::PeriodText(end);
}

}  // namespace TreasureHuntPeriod

TreasureHuntHolding_NodeGroup::TreasureHuntHolding_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_PopFrame/Ref_CloseButton")),
      PriodText(root.Find("Ref_PopFrame/Ref_PagePosition/TreasureHuntHoldingPage/PriodText")) {}

TreasureHuntHolding* TreasureHuntHolding::Create() {
    auto* popup = CreateView<TreasureHuntHolding>(BundlePath, TemplatePath);
    if (popup) popup->SetPriodText();
    return popup;
}

void TreasureHuntHolding::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = TreasureHuntHolding_NodeGroup(GetObject());
}

void TreasureHuntHolding::SetPriodText() {
    engine::Object* node = m_NodeGroup.PriodText.Get();
    // A missing node or one without a Text component leaves the popup usable, with its label as
    // the template has it.
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr)
        label->SetText(TreasureHuntPeriod::NoticeText(TreasureHuntPeriod::Start(), TreasureHuntPeriod::End()));
}

std::optional<InputListenerClass> TreasureHuntHolding::InputListenerType() const {
    return InputListenerClass::Of<TreasureHuntHolding_InputListener>();
}

void TreasureHuntHolding_InputListener::SetUp() {
    const engine::Ref<TreasureHuntHolding> popup = GetComponent<TreasureHuntHolding>();
    if (!popup) return;
    // The handler tests its Ref again at click time, since the check above only covers the moment
    // of registration.
    if (engine::Object* node = popup->NodeGroup().CloseButton.Get())
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, [popup] {
                if (popup) popup->Disappear();
            });
}
