/*
 * Flags an entering object that carries EnemyData as an auto target; other colliders are ignored.
 */
#include "battle/party/CheckAutoTarget.h"

#include "battle/enemies/EnemyData.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"

void CheckAutoTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* enemy = other.GetObject().GetComponent<EnemyData>()) enemy->IsAutoAttackTarget = true;
}
