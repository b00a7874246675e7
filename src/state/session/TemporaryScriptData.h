#pragma once
// The scenario script to play next and how the scene is started and ends.

#include <cstdint>
#include <functional>
#include <string>

struct TemporaryScriptData {
    enum class ScenarioStartMode : int32_t { Normal = 0, InCombat = 1, Debug = 2, Terminal = 3 };

    std::string m_ScriptName;
    /// Called once when the scene ends, then cleared.
    std::function<void()> m_CallbackFunc;
    ScenarioStartMode mode = ScenarioStartMode::Debug;
    bool m_OverButtonHideFlag = false;
    bool m_AutoButtonHideFlag = false;
};
