/*
 * Redraws the action point display every frame from the saved points and the recovery timer. One
 * comparison, points below the maximum or not, decides both whether the countdown is written and
 * which of the two count labels is active. The nodes are looked up once in Start; a node the
 * template lacks is skipped.
 */
#include "shell/ActionPoint.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "shell/ViewNodeLookup.h"
#include "state/ActionPointTimer.h"
#include "state/SaveData.h"

#include <cstdint>
#include <string>

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

/// Shows the count on the node when shown, and switches the node only when its state differs.
void ShowCount(engine::Text* count, bool shown, int32_t points) {
    // The text is set before the node is activated, so it does not appear with an old number. A
    // hidden node keeps its last text.
    if (!count) return;
    if (shown) count->SetText(std::to_string(points));
    if (count->GetObject().ActiveSelf() != shown) count->GetObject().SetActive(shown);
}

/// Minutes in plain decimal, ":" and two digits of seconds ("4:05").
std::string Countdown(DateTime now) {
    const auto minutes = static_cast<int64_t>(ActionPointTimer::GetMinite(now));
    // The seconds are padded by hand: 4 and 5 give "4:05", while 4 and 12 give "4:12".
    const auto seconds = static_cast<int64_t>(ActionPointTimer::GetSeconds(now));
    return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

}  // namespace

ActionPoint_NodeGroup::ActionPoint_NodeGroup(const engine::Object& root)
    : CountRight(FindNodeComponent<engine::Text>(root, "Ref_APTimer/Ref_Count/Ref_Count_Right")),
      CountLeft(FindNodeComponent<engine::Text>(root, "Ref_APTimer/Ref_Count/Ref_Count_Left")),
      CountLeftOver(FindNodeComponent<engine::Text>(root, "Ref_APTimer/Ref_Count/Ref_Count_LeftOver")),
      Time(FindNodeComponent<engine::Text>(root, "Ref_APTimer/Ref_Time")),
      Gauge(FindNodeComponent<engine::Image>(root, "Ref_Gauge")) {}

void ActionPoint::Start() { nodeGroup_ = ActionPoint_NodeGroup(GetObject()); }

void ActionPoint::Update() {
    ViewBase::Update();
    // Read once, so that the count, the countdown and the gauge of one frame agree on the time.
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const int32_t current = SaveData::GetCurrentAp(now);
    const int32_t max = SaveData::GetMaxAp();
    // Exactly at the maximum counts as full: 10 of 10 clears the countdown and shows
    // CountLeftOver, 9 of 10 shows CountLeft.
    const bool belowMax = current < max;
    SetText(nodeGroup_.Time.Get(), belowMax ? Countdown(now) : std::string());
    SetText(nodeGroup_.CountRight.Get(), "/" + std::to_string(max));
    ShowCount(nodeGroup_.CountLeft.Get(), belowMax, current);
    ShowCount(nodeGroup_.CountLeftOver.Get(), !belowMax, current);
    if (engine::Image* gauge = nodeGroup_.Gauge.Get()) {
        // Unlike the count, this sum is a double and can include part of a point: 7.5 of 10 fills
        // the gauge to 0.75.
        const double points = SaveData::LocalActionPoint() + ActionPointTimer::GetLocalAddAP(now);
        // Without a maximum (no rank table yet) the gauge stays empty rather than dividing by zero.
        gauge->SetFillAmount(max > 0 ? static_cast<float>(points / max) : 0.0f);
    }
}
