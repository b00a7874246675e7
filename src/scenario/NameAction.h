#pragma once
// The speaker names of a story scene: "<name=" shows the speaker in the name window sized to the name,
// makes it the current speaker of the typewriter and the backlog, closes or shakes the window.

#include "engine/Math.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"

#include <string>

/// On the scenario view's root; acts on the hub's name window and name label. Main thread only.
class NameAction : public ScenarioScript::BaseAction {
public:
    /// Names longer than this widen the window by CharWidth a 16-bit unit.
    static constexpr std::size_t WideNameLength = 8;
    static constexpr float CharWidth = 32;

    /// name "close": narration from now on and the window hidden; "shake": the window shaken; any
    /// other value, the empty one too, shows that speaker.
    void DoAction(const std::string& cmdMessage);
    /// Shows the speaker: the window sized and placed, the label, the sub-names, the speakers
    /// highlighted among the standing characters, the current speaker, its backlog name entry (not for
    /// an empty name), and the window active.
    void OpenMsgWindow(const std::string& name);
    /// The current speaker; empty for narration.
    const std::string& CharaNameText() const { return m_OldCharaName_; }
    /// The sub-names of the speaking characters, as written.
    const std::string& SubName() const { return m_SubName_; }
    /// At the end of the scene.
    void NameWindowDestroy() { m_commands_.clear(); }

private:
    ScenarioUtility::Params m_commands_;
    std::string m_OldCharaName_;
    std::string m_SubName_;
    engine::Vector2 m_OrgPos_{27, 94};
    engine::Vector2 m_OrgSize_{313, 67};
};
