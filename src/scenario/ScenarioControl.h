#pragma once
// The controller of a story scene: at the view's first frame it resets the hub, takes the view's
// handlers into it, fills the command table and starts the script; it binds and runs the skip, auto
// and backlog buttons and the tap area.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class ScriptAnalyze;
class UnitNameControl;

/// On the scenario view's root beside the handlers; its references name nodes of the view template.
/// Main thread only.
class ScenarioControl : public engine::Component {
public:
    /// Seconds of the button and window fades.
    static constexpr float GroupFadeTime = 0.6f;
    static constexpr const char* AutoOnSprite = "button_auto_on";
    static constexpr const char* AutoOffSprite = "button_auto_off";
    static constexpr const char* LogWindowName = "LogWindow";

    ScenarioControl();
    ~ScenarioControl() override;

    /// Fades the button group in, then after delayTime the window group, registers itself in the hub
    /// and analyses the text; the runner becomes active once the window group is in.
    void Init(const std::string& text);
    void InitEnd();
    void OnAutoButton();
    void OnSkipButton();
    void OnLogButton();
    /// Auto mode back on when the skip or backlog button turned it off.
    void ResumeAutoMode();

    bool IsAutoActive() const { return m_IsAutoActive_; }
    float DelayTime() const { return delayTime_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void SetUp() override;
    /// The scene start.
    void Start() override;
    /// Shows or hides the auto button after the scenario record's hide flag.
    void Update() override;
    /// The hub forgets the parts of this view it still holds.
    void OnDestroy() override;

private:
    void TakeHandlers();
    void FillCommandTable();
    void SetAutoMode(bool on);
    /// Auto mode off for a button that takes the player out of the scene's flow.
    void SuspendAutoMode();
    engine::Routine WindowFade();
    engine::Routine WaitAnalyzeEnd();

    engine::Ref<engine::Object> m_ButtonSet_;
    engine::Ref<engine::Object> m_WindowSet_;
    engine::Ref<engine::Object> m_MessageWindow_;
    engine::Ref<engine::Object> m_NameWindow_;
    engine::Ref<engine::Object> m_NextCursor_;
    engine::Ref<engine::Object> m_LogButton_;
    engine::Ref<engine::Image> m_AutoButton_;
    engine::Ref<engine::Object> m_SkipButton_;
    engine::Ref<engine::Object> m_ParentBgBack_, m_ParentBgFront_, m_ParentChar_, m_ParentUnit_, m_ParentAnim_;
    engine::Ref<engine::Text> m_MessageLine1_, m_MessageLine2_;
    engine::Ref<engine::Text> m_NameLabel_;
    /// The full-screen area whose taps go to the runner.
    engine::Ref<engine::Button> m_TapArea_;
    float delayTime_ = 1;
    bool m_IsAutoActive_ = false;
    std::unique_ptr<ScriptAnalyze> analyze_;
    /// The label table this view gave the hub.
    std::weak_ptr<UnitNameControl> unitNames_;
};
