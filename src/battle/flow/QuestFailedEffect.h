#pragma once
// The failure overlay with its jingle; it reports once its animation idles and stays until removed.

#include "battle/flow/BattleEffectBehaviour.h"

class QuestFailedEffect final : public BattleEffectBehaviour {
public:
    static constexpr const char* IdleState = "questfailed_idle";

    /// Ignored while the overlay is on screen or being prepared (the action given then never runs).
    void Play(Action endAction);
    /// Destroys the overlay.
    void Remove();
    bool IsShowing() const { return static_cast<bool>(animationObject); }

private:
    engine::Routine Sequence();

    engine::Ref<engine::Object> animationObject;
    Action endAction;
};
