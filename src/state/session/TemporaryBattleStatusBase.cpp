#include "state/session/TemporaryBattleStatusBase.h"

#include <algorithm>

void TemporaryBattleStatusBase::SetHp(int32_t value) {
    // A maximum of 0 or below would cross the bounds: nothing is left to hold.
    const int32_t maxHp = BaseMaxHp();
    hp = maxHp > 0 ? std::clamp(value, 0, maxHp) : 0;
}
