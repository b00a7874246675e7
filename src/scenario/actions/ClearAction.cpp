/*
 * Run parses one clear command and picks, for each picture handler the hub holds, its immediate or
 * its fading removal, while DoAction logs a failure that Run reports.
 */
#include "scenario/actions/ClearAction.h"

#include "scenario/ScenarioParams.h"
#include "scenario/UnitAction.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharacterAction.h"
#include "scenario/actions/EffectAction.h"

#include <utility>

void ClearAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("ClearAction", ran.Error());
}

engine::Result<void> ClearAction::Run(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    const std::string clear = scenario_params::Text(m_commands_, "clear");
    const bool all = clear == "all";
    // Other words end as a success with nothing removed, before the time is looked at.
    if (!all && clear != "chara_all") return {};
    // Read even when no fade is asked for, so a malformed time also stops an immediate clear
    // before anything is removed.
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    const bool fade = scenario_params::Text(m_commands_, "type") == "fadeout";

    ScenarioUtility& hub = ScenarioUtility::Instance();
    if (ScenarioScript::CharacterAction* chara = hub.CharaAction.Get())
        fade ? chara->CharactorFadeDestroy(*time) : chara->CharactorDestroy();
    if (all) {
        if (ScenarioScript::BgAction* bg = hub.BackgraoundAction.Get()) fade ? bg->BgFadeDestroy(*time) : bg->BgDestroy();
        if (UnitAction* unit = hub.UnitAcceAction.Get()) fade ? unit->UnitFadeDestroy(*time) : unit->UnitDestroy();
    }
    // Runs for both words and ignores type and time: layer 0 stands for every layer, and the
    // effects take their own 0.4 second fade even when the pictures go at once.
    if (ScenarioScript::EffectAction* effects = hub.EffAction.Get()) effects->FadeLayer(0);
    return {};
}
