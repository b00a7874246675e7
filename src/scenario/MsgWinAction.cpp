/*
 * Carries out the window commands of a scene by fading, cutting or shaking the message window and
 * its buttons. DoAction reads the parameters and hands over to Open, Hide or Shake. A fade-in
 * raises the hub's IsWaitOn, and the matching end callback lowers it and makes buttons usable
 * again. Hide saves the state of the backlog button and the cursor, which a later window opening
 * restores. m_FirstFadeIn_ links FadeIn and Hide: it lets the first fade-in run once and makes a
 * hide that comes before it do nothing.
 */
#include "scenario/MsgWinAction.h"

#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "scenario/ScenarioButtons.h"
#include "scenario/ScenarioParams.h"
#include "ui/AlphaUtility.h"

using scenario_buttons::IsInteractable;
using scenario_buttons::SetInteractable;

namespace {

// Does nothing when the window is gone or has no canvas group.
void SetGroupAlpha(const engine::Ref<engine::Object>& window, float alpha) {
    if (auto* group = window ? window->GetComponent<engine::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

void Opacity(const engine::Ref<engine::Object>& target, float alpha) { AlphaUtility::AlphaObj(target.Get(), alpha); }

}  // namespace

void MsgWinAction::OnEnable() {
    if (std::exchange(enabledOnce_, true)) return;
    m_FirstFadeIn_ = false;
    ScenarioUtility::Instance().IsWaitOn = true;
}

void MsgWinAction::DoAction(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return scenario_params::LogFailure("MsgWinAction", params.Error());
    // The motion values are read before the parameters are moved into m_commands_. If either step
    // fails, the command is logged and the earlier m_commands_ stay in place.
    const auto motion = scenario_params::ReadMotion(*params);
    if (!motion) return scenario_params::LogFailure("MsgWinAction", motion.Error());
    m_commands_ = std::move(*params);
    const std::string win = scenario_params::Text(m_commands_, "win");
    const std::string type = scenario_params::Text(m_commands_, "type");
    ScenarioUtility& hub = ScenarioUtility::Instance();
    if (win == "fadein" || win == "cutin") return Open(win, type, motion->time);
    if (win == "fadeout" || win == "cutout") return Hide(win, type, motion->time);
    // "shakeall" shakes the object this handler sits on; an unknown win value leaves the target
    // null and is ignored.
    engine::Object* target = win == "shake" ? hub.MessageWindow.Get() : win == "shakeall" ? &GetObject() : nullptr;
    if (target) Shake(*target, motion->w, motion->h, motion->time, nullptr);
}

// The window is made active even without a type. "skip" and "auto" concern one button alone; other
// types concern the window, the backlog button and the cursor, and "all" adds the skip and auto
// buttons.
void MsgWinAction::Open(const std::string& win, const std::string& type, float time) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    if (engine::Object* window = hub.MessageWindow.Get()) window->SetActive(true);
    if (type.empty()) return;
    // A fade can outlast this handler, so the callback holds a reference that it tests before
    // calling the member.
    const engine::Ref<MsgWinAction> self(this);
    const auto then = [self](void (MsgWinAction::*end)()) {
        return [self, end] {
            if (self) (self.Get()->*end)();
        };
    };
    const auto fadeIn = [&](const engine::Ref<engine::Object>& target) {
        if (target) FadeIn(*target, time, nullptr);
    };
    if (win == "fadein") {
        // Raised before the fade starts, because the end callback is what lowers it again.
        hub.IsWaitOn = true;
        if (type == "skip" || type == "auto") {
            const engine::Ref<engine::Object>& button = type == "skip" ? hub.SkipButton : hub.AutoButton;
            auto end = then(type == "skip" ? &MsgWinAction::SkipFadeInEnd : &MsgWinAction::AutoFadeInEnd);
            if (button) FadeInAuto(*button, time, std::move(end));
            return;
        }
        if (engine::Object* window = hub.MessageWindow.Get())
            FadeAlphaCanvasGroup(*window, 1, time, then(&MsgWinAction::WinallFadeInEnd));
        fadeIn(hub.LogButton);
        fadeIn(hub.CurSorButton);
        if (type != "all") return;
        fadeIn(hub.SkipButton);
        fadeIn(hub.AutoButton);
        return;
    }
    // From here on it is "cutin": the change is immediate, so there is no wait to raise and no
    // callback.
    if (type == "skip" || type == "auto") {
        const engine::Ref<engine::Object>& button = type == "skip" ? hub.SkipButton : hub.AutoButton;
        SetInteractable(button, true);
        Opacity(button, 1);
        return;
    }
    RestoreButtonStates();
    SetGroupAlpha(hub.MessageWindow, 1);
    Opacity(hub.LogButton, 1);
    Opacity(hub.CurSorButton, 1);
    if (type != "all") return;
    Opacity(hub.SkipButton, 1);
    Opacity(hub.AutoButton, 1);
}

void MsgWinAction::Hide(const std::string& win, const std::string& type, float time) {
    // The exchange returns the old value, so the first hide of a scene only sets the flag and
    // returns, unless FadeIn has already set it. Later hides go through.
    if (!std::exchange(m_FirstFadeIn_, true)) return;
    if (type.empty()) return;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    const bool fade = win == "fadeout";
    const auto hide = [&](const engine::Ref<engine::Object>& target) {
        if (!target) return;
        if (fade) FadeOut(*target, time, nullptr);
        else Opacity(target, 0);
    };
    if (type == "skip" || type == "auto") {
        const engine::Ref<engine::Object>& button = type == "skip" ? hub.SkipButton : hub.AutoButton;
        // The button is switched off before its fade begins, so it cannot be pressed while it is
        // fading out.
        SetInteractable(button, false);
        hide(button);
        return;
    }
    if (engine::Object* window = hub.MessageWindow.Get()) {
        if (fade) FadeAlphaCanvasGroup(*window, 0, time, nullptr);
        else SetGroupAlpha(hub.MessageWindow, 0);
    }
    // The states have to be saved before the next two lines switch the buttons off; saved
    // afterwards, both would be false and the next opening would restore that.
    SaveButtonStates();
    SetInteractable(hub.LogButton, false);
    SetInteractable(hub.CurSorButton, false);
    if (type == "all") {
        SetInteractable(hub.AutoButton, false);
        SetInteractable(hub.SkipButton, false);
    }
    hide(hub.LogButton);
    hide(hub.CurSorButton);
    if (type != "all") return;
    hide(hub.SkipButton);
    hide(hub.AutoButton);
}

// Shares its flag with Hide, so it also does nothing after a swallowed first hide. The flag is set
// even when there is no window to fade.
void MsgWinAction::FadeIn(float time) {
    if (m_FirstFadeIn_) return;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsWaitOn = true;
    if (engine::Object* window = hub.MessageWindow.Get())
        FadeAlphaCanvasGroup(*window, 1, time, [self = engine::Ref<MsgWinAction>(this)] {
            if (self) self->WinallFadeInEnd();
        });
    m_FirstFadeIn_ = true;
}

void MsgWinAction::MsgWindowDestroy() {
    // Lets FadeIn run again and makes the next first hide a swallowed one; FirstFadeInEnd keeps
    // its value.
    m_FirstFadeIn_ = false;
    m_commands_.clear();
}

// The backlog button and the cursor get back what Hide saved, or false when nothing has been saved
// yet. The skip and auto buttons are switched on whatever their earlier state.
void MsgWinAction::WinallFadeInEnd() {
    m_FirstFadeInEnd_ = true;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsWaitOn = false;
    RestoreButtonStates();
    SetInteractable(hub.AutoButton, true);
    SetInteractable(hub.SkipButton, true);
}

// Only the skip button is switched on; the saved states of the backlog button and the cursor are
// left for a window opening to restore.
void MsgWinAction::SkipFadeInEnd() {
    m_FirstFadeInEnd_ = true;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsWaitOn = false;
    SetInteractable(hub.SkipButton, true);
}

void MsgWinAction::AutoFadeInEnd() {
    m_FirstFadeInEnd_ = true;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsWaitOn = false;
    SetInteractable(hub.AutoButton, true);
}

// Covers just the two buttons whose state can differ between hides; skip and auto are not saved
// because WinallFadeInEnd switches them on outright.
void MsgWinAction::SaveButtonStates() {
    const ScenarioUtility& hub = ScenarioUtility::Instance();
    m_LastLogButtonStatus_ = IsInteractable(hub.LogButton);
    m_LastCsrButtonStatus_ = IsInteractable(hub.CurSorButton);
}

void MsgWinAction::RestoreButtonStates() {
    const ScenarioUtility& hub = ScenarioUtility::Instance();
    SetInteractable(hub.LogButton, m_LastLogButtonStatus_);
    SetInteractable(hub.CurSorButton, m_LastCsrButtonStatus_);
}
