#pragma once
// The scenario script to play next and how the scene is started and ends.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

/// One instance for the process (TemporaryData::ScriptData); callers set it before a story scene and
/// the scenario engine reads it. Main thread only.
class TemporaryScriptData {
public:
    enum class ScenarioStartMode : int32_t { Normal = 0, InCombat = 1, Debug = 2, Terminal = 3 };

    /// Copied into the scenario hub's resource path when a scene starts.
    const std::string& ScriptName() const { return m_ScriptName_; }
    void SetScriptName(std::string name) { m_ScriptName_ = std::move(name); }
    /// Called once when the scene ends, then cleared.
    const std::function<void()>& CallbackFunc() const { return m_CallbackFunc_; }
    void SetCallbackFunc(std::function<void()> callback) { m_CallbackFunc_ = std::move(callback); }
    /// How the scene was started; read only at its end.
    ScenarioStartMode ScenarioMode() const { return mode_; }
    void SetScenarioMode(ScenarioStartMode mode) { mode_ = mode; }
    /// Hides and disables the skip, auto and backlog buttons for the scene; cleared at its end.
    bool OverButtonHideFlag() const { return m_OverButtonHideFlag_; }
    void SetOverButtonHideFlag(bool hide) { m_OverButtonHideFlag_ = hide; }
    /// Hides the auto button while set; cleared when the auto button is pressed.
    bool AutoButtonHideFlag() const { return m_AutoButtonHideFlag_; }
    void SetAutoButtonHideFlag(bool hide) { m_AutoButtonHideFlag_ = hide; }

private:
    std::string m_ScriptName_;
    std::function<void()> m_CallbackFunc_;
    ScenarioStartMode mode_ = ScenarioStartMode::Debug;
    bool m_OverButtonHideFlag_ = false;
    bool m_AutoButtonHideFlag_ = false;
};
