#pragma once
// The message window of a story scene: "<win=" fades or cuts the window and the scene's buttons in and
// out and shakes the window or the whole scene; the runner's first fade-in of the window.

#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"

#include <string>

/// On the scenario view's root; acts on the hub's message window and its four buttons (backlog,
/// next-page cursor, skip, auto). Times in seconds. Main thread only.
class MsgWinAction : public ScenarioScript::BaseAction {
public:
    /// Seconds of the runner's first fade-in.
    static constexpr float FirstFadeInTime = 0.5f;

    using BaseAction::FadeIn;

    void DoAction(const std::string& cmdMessage);
    /// The scene's first fade-in of the window, holding the runner until it ends; nothing once the
    /// first fade-in was started or a first hide used it up.
    void FadeIn(float time);
    /// A fade-in of this handler has completed at least once.
    bool FirstFadeInEnd() const { return m_FirstFadeInEnd_; }
    bool FirstFadeIn() const { return m_FirstFadeIn_; }
    /// At the end of the scene.
    void MsgWindowDestroy();

    void WinallFadeInEnd();
    void SkipFadeInEnd();
    void AutoFadeInEnd();

protected:
    /// The first time only: raises the hub's IsWaitOn, which the wait handler's start clears again.
    void OnEnable() override;

private:
    void Open(const std::string& win, const std::string& type, float time);
    void Hide(const std::string& win, const std::string& type, float time);
    /// Saves whether the backlog button and the cursor are interactable.
    void SaveButtonStates();
    void RestoreButtonStates();

    ScenarioUtility::Params m_commands_;
    bool m_LastLogButtonStatus_ = false;
    bool m_LastCsrButtonStatus_ = false;
    bool m_FirstFadeIn_ = false;
    bool m_FirstFadeInEnd_ = false;
    bool enabledOnce_ = false;
};
