#pragma once
// The opening of a battle resumed from the battle backup: the HUD comes straight in.

#include "battle/flow/BattleEffectBehaviour.h"

class QuestReloadEffect final : public BattleEffectBehaviour {
public:
    /// Always starts; endAction runs once when the HUD has come in.
    void Play(Action endAction);

private:
    engine::Routine Sequence();

    Action endAction;
};
