/*
 * Flashes by switching a panel on and letting a routine switch it off at the end of the frame.
 * Start checks the command, builds the panel and fires the first flash; Update times the following
 * ones. FlashRoutine counts each finished flash and calls Stop when the count is reached.
 * m_FlashPanel_ ties them together: a routine whose panel is no longer the current one ends
 * without counting.
 */
#include "scenario/actions/FlashAction.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioParams.h"
#include "scenario/SceneFieldRefs.h"
#include "scenario/actions/ScenarioColor.h"
#include "ui/SceneCanvases.h"

#include <algorithm>
#include <utility>

void FlashAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("FlashAction", ran.Error());
}

engine::Result<void> FlashAction::Run(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    const std::string flash = scenario_params::Text(m_commands_, "flash");
    if (flash == "play") return Start(FlashMode::PlayMode);
    if (flash == "random") return Start(FlashMode::RandomMode);
    // An unknown word does nothing here, so a running flash goes on.
    if (flash == "stop") Stop();
    return {};
}

engine::Result<void> FlashAction::Start(FlashMode mode) {
    const bool random = mode == FlashMode::RandomMode;
    // Random mode reads "time", 1 second when absent; play mode reads "delay", 0.5 seconds when
    // absent.
    const auto interval = scenario_params::Float(m_commands_, random ? "time" : "delay", random ? 1 : 0.5f);
    if (!interval) return engine::Fail(interval.Error());
    const auto count = scenario_params::Int(m_commands_, "count", -1);
    if (!count) return engine::Fail(count.Error());
    // Only a check: BuildPanel parses the colour again and dereferences the result untested, as it
    // does with the parent tested below. Both tests come before the first state change, so a
    // failing command does not disturb a running flash.
    if (m_commands_.contains("color"))
        if (const auto color = scenario_color::ReadRgba(scenario_params::Text(m_commands_, "color"), 0); !color)
            return engine::Fail(color.Error());
    if (!m_MiddleParents_) return engine::Fail("the view has no flash parent");

    m_FlashMode_ = mode;
    BuildPanel();
    if (random) {
        m_FlashMinTimer_ = std::max(*interval, MinInterval);
        // Keeps the upper bound from falling below the lower one. From the initial maximum of 1, a
        // time of 0.05 is raised to 0.15 and gives a range of 0.15 to 1.
        m_FlashMaxTimer_ = std::max(m_FlashMaxTimer_, m_FlashMinTimer_);
        m_FlashTimer_ = random_.Range(m_FlashMinTimer_, m_FlashMaxTimer_);
    } else {
        m_FlashTimer_ = std::max(*interval, MinInterval);
    }
    // The first flash, fired below, counts too: with 3, two more follow from Update. A count of 0
    // still gives one flash, as the test comes after it, and a negative count runs until "stop".
    m_FlashCount_ = *count;
    m_Counter_ = 0;
    m_IsFlashAction_ = true;
    Flash();
    return {};
}

void FlashAction::Stop() {
    m_FlashMode_ = FlashMode::StopMode;
    m_IsFlashAction_ = false;
    if (engine::Object* panel = m_FlashPanel_.Get()) GetRuntime().Destroy(*panel);
    m_FlashPanel_ = nullptr;
}

void FlashAction::BuildPanel() {
    engine::Object& parent = *m_MiddleParents_;
    parent.SetActive(true);
    // A panel of an earlier command that still flashes would be left behind under the parent.
    if (engine::Object* old = m_FlashPanel_.Get()) GetRuntime().Destroy(*old);
    engine::Object& panel = GameUtility::makeChild(parent, PanelName, GameUtility::COMPONENT_TYPE::IMAGE);
    panel.SetActive(false);
    panel.SetLocalPosition({0, 0, 0});
    const engine::Object* screen = SceneCanvases::MainCanvas();
    if (const auto* screenRect = screen ? screen->GetComponent<engine::RectTransform>() : nullptr) {
        auto* rect = panel.GetComponent<engine::RectTransform>();
        rect->SetSizeWithCurrentAnchors(0, screenRect->Size().x);
        rect->SetSizeWithCurrentAnchors(1, screenRect->Size().y);
    }
    engine::Color tint = engine::Color::White();
    if (m_commands_.contains("color")) tint = *scenario_color::ReadRgba(scenario_params::Text(m_commands_, "color"), 0);
    auto* image = panel.GetComponent<engine::Image>();
    image->SetColor(tint);
    // Lets touches reach what lies under the full-screen panel.
    image->SetRaycastTarget(false);
    m_FlashPanel_ = panel;
}

void FlashAction::Flash() {
    engine::Object* panel = m_FlashPanel_.Get();
    if (!panel) return;
    panel->SetActive(true);
    StartRoutine(FlashRoutine(engine::Ref<engine::Object>(panel)));
}

engine::Routine FlashAction::FlashRoutine(engine::Ref<engine::Object> panel) {
    // This wait is what keeps the panel visible for the frame. The Ref is the routine's own copy,
    // because a stop or a new command can destroy the panel meanwhile.
    co_await engine::WaitForEndOfFrame{};
    // A later command's panel counts its own flashes.
    if (!panel || panel != m_FlashPanel_) co_return;
    panel->SetActive(false);
    ++m_Counter_;
    if (m_FlashCount_ >= 0 && m_Counter_ >= m_FlashCount_) Stop();
}

void FlashAction::Update() {
    if (!m_IsFlashAction_) return;
    m_Timer_ += GetRuntime().DeltaTime();
    if (m_Timer_ < m_FlashTimer_) return;
    // The surplus is dropped, so the interval is a minimum: with 0.5 and frames of 0.2 seconds,
    // the flash comes at 0.6.
    m_Timer_ = 0;
    if (m_FlashMode_ == FlashMode::RandomMode) m_FlashTimer_ = random_.Range(m_FlashMinTimer_, m_FlashMaxTimer_);
    Flash();
}

void FlashAction::ReadFields(const engine::FieldReader& fields) {
    scenario_fields::ReadNode(fields, "m_MiddleParents", m_MiddleParents_);
}

void FlashAction::WriteFields(engine::FieldWriter& fields) const {
    scenario_fields::WriteNode(fields, "m_MiddleParents", m_MiddleParents_);
}
