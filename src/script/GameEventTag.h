#pragma once
// Tags of timed events, by which they are cancelled. Any value may be used; these are named.

#include <cstdint>

enum class GameEventTag : uint32_t {
    None = 0,
    Debug = 1,
    Player = 2,
    NormalEnemy = 3,
    BossEnemy = 4,
    Bullet = 5,
    Attack = 6,
    Finish = 7,
    Damage = 8,
    PartyMove = 9,
    PartyStop = 10,
    TreasureLost = 11,
    TimeSequence = 12,
    /// An event carrying it is cancelled only by a canceller with the same owner.
    OBJECT_CHECK = 999,
    TagNumStart = 1000,
    /// Base of an action-script player's section tag: this plus the player's system index.
    TagActionScript = 10000,
};
