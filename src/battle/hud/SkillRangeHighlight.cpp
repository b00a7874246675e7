/*
 * Shows, blinks and hides child objects that mark board panels and enemy lanes. Panel numbers
 * become child names, and Highlight and Clear find the children by those names, so no list of lit
 * panels is kept. Clear therefore goes through every possible name, lit or not.
 */
#include "battle/hud/SkillRangeHighlight.h"

#include "battle/party/FormationPanel.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/AlphaUtility.h"
#include "ui/TweenExtra.h"

#include <vector>

namespace {

/// Stops the tweens of the object and of its descendants.
void SkillRangeHighlightStop(engine::TweenRunner& tweens, engine::Object& object) {
    tweens.Stop(object);
    for (engine::Object* child : object.Children()) SkillRangeHighlightStop(tweens, *child);
}

}  // namespace

std::string SkillRangeHighlight::PanelChildName(int32_t panelNumber) {
    if (panelNumber < 1 || panelNumber > 9) return {};
    // Three panels to a row, both parts counted from 1: panel 6 gives 5 / 3 + 1 = 2 and 5 % 3 + 1
    // = 3, so "FormationPanel_2_3".
    return "FormationPanel_" + std::to_string((panelNumber - 1) / 3 + 1) + "_" + std::to_string((panelNumber - 1) % 3 + 1);
}

void SkillRangeHighlight::HighlightPlayerRange(std::span<FormationPanel* const> panels) {
    for (const FormationPanel* panel : panels) {
        // A null panel gets the same empty name as a number out of range, so one test skips both.
        const std::string name = panel ? PanelChildName(panel->PanelNumber()) : std::string();
        if (!name.empty()) Highlight(name);
    }
}

void SkillRangeHighlight::Highlight(const std::string& childName) {
    engine::Object* child = GetObject().Find(childName);
    if (!child) return;
    child->SetActive(true);
    AlphaUtility::AlphaObj(child, HighlightAlpha);
    TweenExtra::FadeTo(*child, 0, BlinkTime, 0, engine::TweenLoop::PingPong, engine::Ease::linear, {});
}

void SkillRangeHighlight::Clear() {
    for (int32_t panel = 1; panel <= 9; ++panel) Clear(PanelChildName(panel));
    for (int32_t lane = 1; lane <= 3; ++lane) Clear("EnemySideLane_" + std::to_string(lane));
}

void SkillRangeHighlight::Clear(const std::string& childName) {
    engine::Object* child = GetObject().Find(childName);
    if (!child) return;
    SkillRangeHighlightStop(GetRuntime().Tweens(), *child);
    child->SetActive(false);
}
