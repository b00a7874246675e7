/*
 * Raises the hub's IsWaitOn for a given time and counts that time down frame by frame; a new wait
 * replaces what is left of the old one.
 */
#include "scenario/WaitAction.h"

#include "engine/Runtime.h"
#include "scenario/ScenarioParams.h"

void WaitAction::DoAction(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return scenario_params::LogFailure("WaitAction", params.Error());
    m_commands_ = std::move(*params);
    if (!m_commands_.contains("time")) return;
    const auto time = scenario_params::Float(m_commands_, "time", 0);
    if (!time) return scenario_params::LogFailure("WaitAction", time.Error());
    if (*time <= 0) return;
    m_WaitTimer_ = *time;
    ScenarioUtility::Instance().IsWaitOn = true;
}

void WaitAction::Start() {
    ScenarioUtility::Instance().IsWaitOn = false;
    m_WaitTimer_ = 0;
}

void WaitAction::Update() {
    // Without this return an idle timer would clear IsWaitOn every frame, including when another
    // action has raised it.
    if (m_WaitTimer_ <= 0) return;
    m_WaitTimer_ -= GetRuntime().DeltaTime();
    if (m_WaitTimer_ > 0) return;
    m_WaitTimer_ = 0;
    ScenarioUtility::Instance().IsWaitOn = false;
}
