#pragma once
// A boss's death: once it is on the boss's body the boss takes no more hits. Its fall and fade come
// with the boss's death rules.

#include "script/TvBehaviour.h"

class BossDeath final : public TvBehaviour {
protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};
