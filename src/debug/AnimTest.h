#pragma once
// An animator click test: sets "IsClicked" of its animator in the frame the primary pointer goes down.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// The flag is never cleared. Without an animator nothing happens.
class AnimTest final : public engine::Component {
public:
    static constexpr const char* ClickedParameter = "IsClicked";
    /// The template names the animator's object ("m_Anim").
    engine::Ref<engine::Animator> m_Anim;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Object> animObject_;  // the template's node, whose animator may be built after this
};
