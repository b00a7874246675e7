#pragma once
// The timed pause of a story scene: "<wait=" holds the runner for its time.

#include "engine/Component.h"
#include "scenario/ScenarioUtility.h"

#include <string>

/// On the scenario view's root. Seconds of the scaled frame time. Main thread only.
class WaitAction : public engine::Component {
public:
    /// With a positive key time, pauses that long (the hub's IsWaitOn); without time, or with 0 or
    /// less, nothing. A time that is no number fails the command.
    void DoAction(const std::string& cmdMessage);
    float WaitTimer() const { return m_WaitTimer_; }

protected:
    /// Clears the hub's IsWaitOn, which the message window raised when it was first enabled.
    void Start() override;
    void Update() override;

private:
    ScenarioUtility::Params m_commands_;
    float m_WaitTimer_ = 0;
};
