/*
 * Shows or hides one of two panels, mostly by tweening its alpha. Run parses the command and sends
 * "on" to Show and any other word to Hide. Show remembers the chosen panel in m_ActivePanel_ and
 * Hide works on that one, so hiding does not look at "pos".
 */
#include "scenario/actions/FilterAction.h"

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/TweenRunner.h"
#include "scenario/ScenarioParams.h"
#include "scenario/SceneFieldRefs.h"
#include "scenario/actions/ScenarioColor.h"
#include "ui/AlphaUtility.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/TweenExtra.h"

#include <utility>

void FilterAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("FilterAction", ran.Error());
}

engine::Result<void> FilterAction::Run(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    return scenario_params::Text(m_commands_, "filter") == "on" ? Show() : Hide();
}

engine::Result<void> FilterAction::Show() {
    // Without a colour the command changes nothing and still counts as a success.
    if (!m_commands_.contains("color")) return {};
    // The colour's first character, such as "#", is not read.
    const auto color = scenario_color::ReadRgba(scenario_params::Text(m_commands_, "color"), 1);
    if (!color) return engine::Fail(color.Error());
    const auto time = scenario_params::Float(m_commands_, "time", DefaultFadeInTime);
    if (!time) return engine::Fail(time.Error());
    engine::Object* panel = (scenario_params::Text(m_commands_, "pos") == "top" ? m_TopPanel_ : m_MiddlePanel_).Get();
    if (!panel) return engine::Fail("the view has no filter panel");
    // No panel has been touched up to here, so a malformed colour or time leaves the current
    // filter as it was.
    m_ActivePanel_ = panel;
    // The colour is applied with alpha 1, and its own alpha becomes the target of the fade: for an
    // alpha of 0.5 the panel is set to 0 and then fades up to 0.5.
    SceneObjectExtentions::SetMultiplicativeColor(*panel, {color->r, color->g, color->b, 1});
    m_Alpha_ = color->a;
    AlphaUtility::AlphaObj(panel, 0);
    TweenExtra::FadeTo(*panel, m_Alpha_, *time, 0, engine::TweenLoop::None, engine::Ease::linear, nullptr);
    panel->SetActive(true);
    return {};
}

engine::Result<void> FilterAction::Hide() {
    engine::Object* panel = m_ActivePanel_.Get();
    if (!panel) return {};
    // The presence of the key decides: without it the panel goes off immediately, with it the fade
    // below runs.
    if (!m_commands_.contains("time")) {
        panel->SetActive(false);
        return {};
    }
    const auto time = scenario_params::Float(m_commands_, "time", 0);
    if (!time) return engine::Fail(time.Error());
    // The panel is switched off only by the completion, as doing it here would hide the fade. The
    // Ref covers a panel destroyed in the meantime.
    TweenExtra::FadeTo(*panel, 0, *time, 0, engine::TweenLoop::None, engine::Ease::linear,
                       [faded = engine::Ref<engine::Object>(panel)] {
                           if (faded) faded->SetActive(false);
                       });
    return {};
}

void FilterAction::ReadFields(const engine::FieldReader& fields) {
    scenario_fields::ReadNode(fields, "m_MiddlePanel", m_MiddlePanel_);
    scenario_fields::ReadNode(fields, "m_TopPanel", m_TopPanel_);
}

void FilterAction::WriteFields(engine::FieldWriter& fields) const {
    scenario_fields::WriteNode(fields, "m_MiddlePanel", m_MiddlePanel_);
    scenario_fields::WriteNode(fields, "m_TopPanel", m_TopPanel_);
}
