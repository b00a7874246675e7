/*
 * Serves as one of three viewer controls, picked by m_Type when the component starts. Two of them
 * hook a click that acts on the bodies directly under the characters object, and the third
 * prepares a time readout. Update refreshes the readout from the "active" character in each frame.
 * Objects are looked up again on each use, so characters may come and go between clicks.
 */
#include "debug/Debug_StepMotion.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/CharacterBodyBehaviour.h"

#include <sstream>
#include <string>

namespace {

/// A float as a general-format number of up to seven significant digits ("0.5", "1.233333").
std::string DecimalText(float value) {
    std::ostringstream out;
    out.precision(7);
    out << value;
    return out.str();
}

}  // namespace

void Debug_StepMotion::ReadFields(const engine::FieldReader& fields) {
    int32_t type = static_cast<int32_t>(m_Type);
    // The value goes through an integer and isn't range checked: a number outside 0 to 2 matches
    // no case in Start, so no click is hooked. Without the field the current mode stays.
    if (fields.Read("m_Type", type)) m_Type = static_cast<Type>(type);
}

void Debug_StepMotion::Start() {
    auto* button = GetObject().GetComponent<engine::Button>();
    // tT is the text on this object itself, while the button's caption is on its child "Text".
    // Either may be missing.
    tT = GetObject().GetComponent<engine::Text>();
    if (button)
        if (engine::Object* label = GetObject().Find("Text")) buttonLabel_ = label->GetComponent<engine::Text>();
    switch (m_Type) {
        case Type::MOTION_TIME:
            if (tT) tT->SetText("Frame: ");
            break;
        case Type::STOP:
            SetButtonLabel(">");
            if (button)
                button->OnClick().Add([self = engine::Ref<Debug_StepMotion>(this)] {
                    if (self) self->StepOnce();
                });
            break;
        case Type::START:
            SetButtonLabel("Stop");
            if (button)
                button->OnClick().Add([self = engine::Ref<Debug_StepMotion>(this)] {
                    if (self) self->Toggle();
                });
            break;
    }
}

void Debug_StepMotion::Update() {
    // The test is for the text, not the mode, so a control of another mode that carries a text on
    // its own object shows the time too.
    if (!tT) return;
    engine::Object* active = GetRuntime().Find(ActiveName);
    if (!active) return;
    const auto* body = active->GetComponent<CharacterBodyBehaviour>();
    if (!body) return;
    // A time of 0.5 in a motion of 1.233333 reads "sec: 0.5 /1.233333". When the character or its
    // body is missing, the last text stays.
    tT->SetText("sec: " + DecimalText(body->MotionSecTime()) + " /" + DecimalText(body->MotionSecTimeLength()));
}

void Debug_StepMotion::Toggle() {
    // The bodies are given this control's flag rather than each inverting its own, so they all end
    // up alike. A character added later gets it at the next click.
    stepFlag = !stepFlag;
    if (engine::Object* characters = Characters())
        for (engine::Object* child : characters->Children())
            if (auto* body = child->GetComponent<CharacterBodyBehaviour>()) body->SetStep(stepFlag);
    SetButtonLabel(stepFlag ? "Stop" : "Start");
}

void Debug_StepMotion::StepOnce() {
    if (engine::Object* characters = Characters())
        for (engine::Object* child : characters->Children())
            if (auto* body = child->GetComponent<CharacterBodyBehaviour>()) body->SetStepPlay(true);
}

void Debug_StepMotion::SetButtonLabel(const char* text) {
    if (buttonLabel_) buttonLabel_->SetText(text);
}

engine::Object* Debug_StepMotion::Characters() {
    engine::Object* characters = GetRuntime().Find(CharactersName);
    if (!characters && !charactersMissingLogged_) {
        engine::Log(engine::LogLevel::Warning, std::string("Debug_StepMotion: no \"") + CharactersName + "\"");
        // The warning is given once per component, but the lookup is repeated, so an object that
        // appears later is still found.
        charactersMissingLogged_ = true;
    }
    return characters;
}
