#pragma once
// The mark shown where a boss's action was broken off by damage: played once at the boss's
// action-cancel slot in front of the other pop-ups; the behaviour goes once the mark has played.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

/// Added to the boss body, which carries the boss's BossData.
class BossActionCancelEffect final : public engine::Component {
public:
    static constexpr const char* Script = "BossActionCancelUI";
    static constexpr const char* Section = "CANCEL_UI";
    /// How much nearer than its slot the mark is drawn.
    static constexpr float DepthInFront = 200;

    /// The mark; none before the first frame and once it has played.
    engine::Object* Ui() const { return ui.Get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// The action-cancel slot of the boss status less DepthInFront plus its offset; the body's own
    /// position (logged) without a shown slot of that name.
    engine::Vector3 MarkPosition() const;

    engine::Ref<engine::Object> ui;
};
