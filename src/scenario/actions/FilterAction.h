#pragma once
// The filter of a story scene: "<filter=" lays a coloured, partly transparent panel over the scene,
// below the top layers or above everything, and takes it away again.

#include "engine/Ref.h"
#include "engine/Result.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"

#include <string>

namespace engine {
class Object;
}

/// On the scenario view's root; its two panels are nodes of the view template. Main thread only.
class FilterAction : public ScenarioScript::BaseAction {
public:
    /// Seconds of the fade in when the command names none.
    static constexpr float DefaultFadeInTime = 0.02f;

    /// The "<filter=" piece. A malformed colour or time abandons the command (logged).
    void DoAction(const std::string& cmdMessage);

    /// The panel the last "on" chose; nullptr before the first.
    engine::Object* ActivePanel() const { return m_ActivePanel_.Get(); }
    /// The alpha the active panel fades to, 0 to 1.
    float Alpha() const { return m_Alpha_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    engine::Result<void> Run(const std::string& cmdMessage);
    engine::Result<void> Show();
    engine::Result<void> Hide();

    engine::Ref<engine::Object> m_MiddlePanel_;
    engine::Ref<engine::Object> m_TopPanel_;
    ScenarioUtility::Params m_commands_;
    engine::Ref<engine::Object> m_ActivePanel_;
    float m_Alpha_ = 0;
};
