#pragma once
// The screen wipe of a story scene: "<wipe=" slides a wipe window in over the scene from one side and
// later out to the other side, holding the runner for each slide.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "scenario/ScenarioUtility.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}

/// On the scenario view's root; its layers and the window template are nodes of the view template.
/// Distances are local units of the view. Main thread only.
class WipeAction : public engine::Component {
public:
    enum class WipeDirection : std::int32_t { None = 0, LeftToRight = 1, RightToLeft = 2 };
    enum class WipeMode : std::int32_t { None = 0, WipeIn = 1, WipeOut = 2 };
    static constexpr const char* WindowName = "WipeWindow";
    /// The window starts and ends this far to the side.
    static constexpr float OffsetX = 1736;
    static constexpr float SlideTime = 0.2f;

    /// wipe speedin → WipeIn, speedout → WipeOut; other values do nothing.
    void DoAction(const std::string& cmdMessage);
    /// A window shown still is taken off at once, so that it cannot stay over the scene.
    void WipeIn();
    /// Nothing without a window.
    void WipeOut();
    void WipeInEnd();
    void WipeOutEnd();
    std::int32_t IsWipeMode() const { return static_cast<std::int32_t>(m_IsWipeMode_); }
    /// The window shown; nullptr when none.
    engine::Object* WipeWindow() const { return m_WipeWindow_.Get(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    void DestroyWindow();
    /// The end of a slide of the window, run only while that window is the one shown, so that the
    /// slide of a window taken off cannot end the next one's.
    std::function<void()> WhenStillShown(engine::Object& window, void (WipeAction::*end)());

    engine::Ref<engine::Object> m_Parent_;
    engine::Ref<engine::Object> m_ParentMiddle_;
    engine::Ref<engine::Object> m_SpeedWipeWindow_;
    ScenarioUtility::Params m_commands_;
    engine::Ref<engine::Object> m_WipeWindow_;
    WipeDirection m_IsActionDirection_ = WipeDirection::None;
    WipeMode m_IsWipeMode_ = WipeMode::None;
};
