#pragma once
// The runner of a story scene: once a frame it waits (typing, a pause, a fade, a move, a tap) or runs
// the next commands; it turns taps into completing or turning the page, advances by itself in auto
// mode, and ends the scene.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

/// On the scenario view's root. Seconds of the scaled clock. Main thread only.
class ScriptAction : public engine::Component {
public:
    /// Frame steps after a tap during which further taps are ignored.
    static constexpr int KeyDebounceSteps = 3;

    /// Activates the runner.
    void DoScript();
    /// The tap: ignored while taps are not accepted or the scene has no typewriter.
    void OneSectionMessageDisplay();
    /// Cancels a pending auto-advance wait.
    void KillAutoAction();
    /// Completes the page being typed, or ends the tap wait.
    void OneSectionMessagePlay();
    /// Ends the scene: tears the windows down, restores the music volume, runs and clears the end
    /// callback and lets the view disappear.
    void DestroyAll();

    bool IsActive() const { return m_IsActive_; }
    bool IsAutoKeyWait() const { return m_IsAutoKeyWait_; }
    bool IsKeyEnable() const { return m_IsKeyEnamble_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Update() override;

private:
    /// Runs the next entry, and the ones chained to it. At the end of the list the scene ends, as
    /// an "<end=" would end it.
    void RunCommands();
    engine::Routine AutoActionWait();

    engine::Ref<engine::Object> m_BackLogButton_;
    float m_AutoKeyWaitTimer_ = 3;
    bool m_IsActive_ = false;
    bool m_IsAutoKeyWait_ = false;
    bool m_IsKeyEnamble_ = true;
    int keyCounter_ = 0;
    engine::RoutineId autoWait_ = 0;
};
