/*
 * Runs a name command: the text is parsed into parameters, then the value of "name" decides
 * between hiding the name window, shaking it and showing a speaker. Showing goes through
 * OpenMsgWindow, which works on what it finds in the hub and passes over a window, label or
 * handler that is absent. It reads "subname" from the parameters DoAction has stored, so those
 * have to be stored first.
 */
#include "scenario/NameAction.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "scenario/MessageAction.h"
#include "scenario/ScenarioParams.h"
#include "scenario/actions/CharacterAction.h"

void NameAction::DoAction(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return scenario_params::LogFailure("NameAction", params.Error());
    // Read before anything is stored, so a malformed time, w or h skips the command even when it
    // is no shake, and the earlier parameters stay.
    const auto motion = scenario_params::ReadMotion(*params);
    if (!motion) return scenario_params::LogFailure("NameAction", motion.Error());
    m_commands_ = std::move(*params);
    const std::string name = scenario_params::Text(m_commands_, "name");
    engine::Object* window = ScenarioUtility::Instance().NameWindow.Get();
    if (name == "close") {
        m_OldCharaName_.clear();
        if (window) window->SetActive(false);
        return;
    }
    if (name == "shake") {
        if (window) Shake(*window, motion->w, motion->h, motion->time, nullptr);
        return;
    }
    OpenMsgWindow(name);
}

void NameAction::OpenMsgWindow(const std::string& name) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    engine::Object* window = hub.NameWindow.Get();
    if (auto* rect = window ? window->GetComponent<engine::RectTransform>() : nullptr) {
        // A character outside the basic plane counts as two units. A name of 10 units gets 2 * 32
        // = 64 extra, a width of 377; one of 8 or fewer keeps 313. The comparison guards the
        // subtraction, which is unsigned and would wrap for short names.
        const std::size_t length = engine::CountUtf16Units(name);
        const float extra = length > WideNameLength ? CharWidth * static_cast<float>(length - WideNameLength) : 0;
        rect->SetSizeWithCurrentAnchors(0, m_OrgSize_.x + extra);
        rect->SetSizeWithCurrentAnchors(1, m_OrgSize_.y);
        rect->SetAnchoredPosition(m_OrgPos_);
    }
    if (engine::Text* label = hub.m_Name.Get()) label->SetText(name);
    m_SubName_ = scenario_params::Text(m_commands_, "subname");
    m_OldCharaName_ = name;
    if (ScenarioScript::CharacterAction* chara = hub.CharaAction.Get()) chara->ChangeActiveChara();
    MessageAction* message = hub.MsgAction.Get();
    if (message && !name.empty()) message->SetNameLog(name);
    if (message) message->SetIsRetCmd(false);
    if (window) window->SetActive(true);
}
