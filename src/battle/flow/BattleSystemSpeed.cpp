/*
 * Limits the stored speed: 0 or -3 gives 1, 5 gives 2.
 */
#include "battle/flow/BattleSystemSpeed.h"

#include "state/PlayerCaches.h"

#include <algorithm>

float StoredBattleSystemSpeed() {
    return static_cast<float>(std::clamp(PlayerCaches::GetInt("BattleSystemSpeed", 1), 1, 2));
}
