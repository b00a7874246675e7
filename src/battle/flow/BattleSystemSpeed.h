#pragma once
// The battle speed the player chose, as the battle reads it.

/// The preference "BattleSystemSpeed" (default 1) kept to 1..2: the animation time scale divides every
/// wait by it, so a stored 0 or negative value would hold the battle for good.
float StoredBattleSystemSpeed();
