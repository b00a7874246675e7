/*
 * Slides a copy of the template window over the scene on a wipe in, and slides the same copy away
 * and destroys it on a wipe out. The direction chosen on the way in is remembered for the way out.
 * Each slide raises the hub's IsWaitOn, and its end method clears it, whether reached through the
 * tween's callback or directly.
 */
#include "scenario/WipeAction.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioParams.h"
#include "scenario/SceneFieldRefs.h"
#include "ui/TweenExtra.h"

#include <utility>

void WipeAction::DoAction(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return scenario_params::LogFailure("WipeAction", params.Error());
    m_commands_ = std::move(*params);
    const std::string wipe = scenario_params::Text(m_commands_, "wipe");
    if (wipe == "speedin") WipeIn();
    else if (wipe == "speedout") WipeOut();
}

void WipeAction::WipeIn() {
    // Any layer value other than "middle", or none, means the default parent.
    engine::Object* parent = (scenario_params::Text(m_commands_, "layer") == "middle" ? m_ParentMiddle_ : m_Parent_).Get();
    const engine::Object* source = m_SpeedWipeWindow_.Get();
    if (!parent || !source) return scenario_params::LogFailure("WipeAction", "the view has no wipe window or layer");
    // Without this the window shown would be forgotten and stay over the scene until the view goes.
    DestroyWindow();
    ScenarioUtility::Instance().IsWaitOn = true;
    m_IsWipeMode_ = WipeMode::WipeIn;
    engine::Object& window = GameUtility::addChild(*parent, *source, WindowName);
    window.SetActive(true);
    // Must be set before the slide starts, since its end callback runs only if this is still the
    // window that slid.
    m_WipeWindow_ = window;
    const bool right = scenario_params::Text(m_commands_, "pos") == "right";
    window.SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
    // From the left the window starts at -1736 and slides to 0; from the right it starts at 1736
    // and is mirrored.
    window.SetLocalPosition({right ? OffsetX : -OffsetX, 0, 0});
    m_IsActionDirection_ = right ? WipeDirection::RightToLeft : WipeDirection::LeftToRight;
    auto* rect = window.GetComponent<engine::RectTransform>();
    // There is nothing to slide, so the end is run directly; otherwise the runner would stay held.
    if (!rect) return WipeInEnd();
    TweenExtra::MoveTo(*rect, {0, 0}, SlideTime, 0, engine::Ease::linear, WhenStillShown(window, &WipeAction::WipeInEnd));
}

void WipeAction::WipeInEnd() {
    m_IsWipeMode_ = WipeMode::None;
    ScenarioUtility::Instance().IsWaitOn = false;
}

void WipeAction::WipeOut() {
    engine::Object* window = m_WipeWindow_.Get();
    if (!window) return;
    ScenarioUtility::Instance().IsWaitOn = true;
    m_IsWipeMode_ = WipeMode::WipeOut;
    window->SetLocalEulerZ(180);
    auto* rect = window->GetComponent<engine::RectTransform>();
    if (!rect) return WipeOutEnd();
    // The window goes on in the direction it came: one that entered from -1736 leaves to 1736.
    const float x = m_IsActionDirection_ == WipeDirection::RightToLeft ? -OffsetX : OffsetX;
    TweenExtra::MoveTo(*rect, {x, 0}, SlideTime, 0, engine::Ease::linear, WhenStillShown(*window, &WipeAction::WipeOutEnd));
}

void WipeAction::WipeOutEnd() {
    m_IsWipeMode_ = WipeMode::None;
    DestroyWindow();
    ScenarioUtility::Instance().IsWaitOn = false;
}

std::function<void()> WipeAction::WhenStillShown(engine::Object& window, void (WipeAction::*end)()) {
    return [self = engine::Ref<WipeAction>(this), slid = engine::Ref<engine::Object>(window), end] {
        if (self && slid && self->m_WipeWindow_ == slid) (self.Get()->*end)();
    };
}

void WipeAction::DestroyWindow() {
    // The reference is emptied before the window is destroyed, so a slide still running on it no
    // longer matches in WhenStillShown.
    if (engine::Object* window = std::exchange(m_WipeWindow_, nullptr).Get()) window->GetRuntime().Destroy(*window);
}

void WipeAction::ReadFields(const engine::FieldReader& fields) {
    using scenario_fields::ReadNode;
    // These keys must stay the same as in WriteFields, or a written node is not found again.
    ReadNode(fields, "m_Parent", m_Parent_);
    ReadNode(fields, "m_ParentMiddle", m_ParentMiddle_);
    ReadNode(fields, "m_SpeedWipeWindow", m_SpeedWipeWindow_);
}

void WipeAction::WriteFields(engine::FieldWriter& fields) const {
    using scenario_fields::WriteNode;
    WriteNode(fields, "m_Parent", m_Parent_);
    WriteNode(fields, "m_ParentMiddle", m_ParentMiddle_);
    WriteNode(fields, "m_SpeedWipeWindow", m_SpeedWipeWindow_);
}
