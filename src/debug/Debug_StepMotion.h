#pragma once
// The step controls of the character viewer: a toggle that freezes the characters' skeletal bodies,
// a single-step button and a readout of the viewed character's motion time.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Text;
}

class Debug_StepMotion final : public engine::Component {
public:
    enum class Type : int32_t { START = 0, STOP = 1, MOTION_TIME = 2 };
    static constexpr const char* CharactersName = "Charactors";
    static constexpr const char* ActiveName = "active";

    Type Mode() const { return m_Type; }
    void SetMode(Type type) { m_Type = type; }
    bool StepFlag() const { return stepFlag; }
    /// The START control's action: inverts step mode on every body under "Charactors".
    void Toggle();
    /// The STOP control's action: one fixed step for every frozen skeletal body under "Charactors".
    void StepOnce();

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetButtonLabel(const char* text);
    /// "Charactors", or nullptr once logged.
    engine::Object* Characters();

    Type m_Type = Type::START;
    engine::Ref<engine::Text> tT;
    engine::Ref<engine::Text> buttonLabel_;
    bool stepFlag = false;
    bool charactersMissingLogged_ = false;
};
