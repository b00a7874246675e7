/*
 * Checks with the enemy port whether the entering collider's object is an enemy's and enables it
 * as a target only then.
 */
#include "script/TvStartCollider.h"

#include "engine/Collider2D.h"
#include "script/BattleEnemyPort.h"

void TvStartCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (enemies.IsEnemyCollider(other.GetObject())) enemies.EnableTarget(other.GetObject());
}
