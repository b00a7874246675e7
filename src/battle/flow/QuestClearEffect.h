#pragma once
// The clear overlay with its jingle and the head member's voice; it goes when its animation has
// played once through.

#include "battle/flow/BattleEffectBehaviour.h"

class QuestClearEffect final : public BattleEffectBehaviour {
public:
    /// Ignored while the overlay is on screen or being prepared (the action given then never runs).
    void Play(Action endAction);
    /// The overlay is on screen.
    bool IsShowing() const { return static_cast<bool>(animationObject); }

private:
    engine::Routine Sequence();

    engine::Ref<engine::Object> animationObject;
    Action endAction;
};
