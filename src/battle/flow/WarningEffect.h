#pragma once
// The boss-wave warning: the overlay with its jingle and voice, and beside it a fixed timetable of
// the time-100 action (2 s) and the end action (1 s later).

#include "battle/flow/BattleEffectBehaviour.h"

class WarningEffect final : public BattleEffectBehaviour {
public:
    static constexpr const char* EndState = "End";

    /// Ignored while the overlay is on screen or being prepared. An empty time100 is skipped.
    void Play(Action endAction, Action time100);
    bool IsShowing() const { return static_cast<bool>(animationObject); }

private:
    engine::Routine Sequence();
    engine::Routine Timetable();

    engine::Ref<engine::Object> animationObject;
    Action endAction;
    Action Time100Action;
};
