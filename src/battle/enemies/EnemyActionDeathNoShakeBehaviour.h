#pragma once
// The quieter death: no shake and no voice; the kill is recorded only when the drops fly out, and a
// "DEATH" section is only played.

#include "battle/enemies/EnemyActionDeathBehaviour.h"

class EnemyActionDeathNoShakeBehaviour final : public EnemyDeathSequence {
public:
    EnemyActionDeathNoShakeBehaviour() : EnemyDeathSequence(false) {}
};
