#pragma once
// Whom a skill effect row reaches: codes up to 8 name party members, from 21 enemies. The server data
// fixes the codes.

#include <cstdint>

enum class RangeType : int32_t {
    None = 0,
    Own = 1,
    AllFriendsExceptOwn = 2,
    AllFriends = 3,
    FriendsInOwnRow = 4,
    FriendsInOwnColumn = 5,
    OwnPurlieusPanel4 = 6,
    OwnPurlieusRow = 7,
    OwnPurlieusColumn = 8,
    MostFrontOneEnemy = 21,
    MostBackOneEnemy = 22,
    OneNearestEnemyInOwnLine = 23,
    OneFarestEnemyInOwnLine = 24,
    EnemiesInOwnLine = 25,
    EnemiesInOwnLinePurlieus = 26,
    MostFrontEnemyMidPurlieus = 27,
    MostFrontEnemyBigPurlieus = 28,
    MostBackEnemyMidPurlieus = 29,
    MostBackEnemyBigPurlieus = 30,
    AllEnemies = 31,
    OneNearestEnemyInOwnLinePurlieus = 32,
    OneNearestEnemyInOwnLineBigPurlieus = 33,
    OneFarestEnemyInOwnLinePurlieus = 34,
    OneFarestEnemyInOwnLineBigPurlieus = 35,
};
