#pragma once
// The opening of a fresh battle: the start script, the head member's voice and the HUD coming in.

#include "battle/flow/BattleEffectBehaviour.h"

class QuestStartEffect final : public BattleEffectBehaviour {
public:
    /// Always starts; endAction runs once when the HUD has come in.
    void Play(Action endAction);

private:
    engine::Routine Sequence();

    Action endAction;
    bool finished_ = false;
};
