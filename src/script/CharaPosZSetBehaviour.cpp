/*
 * Recomputes its object's local depth from its world height in each LateUpdate.
 */
#include "script/CharaPosZSetBehaviour.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "script/BattleEnemyPort.h"

void CharaPosZSetBehaviour::LateUpdate() {
    engine::Object& object = GetObject();
    engine::Vector3 position = object.LocalPosition();
    // Computed afresh, so nothing piles up: OffsetZ 1 and height 5 give 1 + 5 / 10 = 1.5, or 1.6
    // on the front line.
    position.z = OffsetZ + object.Position().y / HeightPerDepth;
    if (GetBattleEnemyPort().IsFrontLineEnemy(object)) position.z += FrontLineDepth;
    object.SetLocalPosition(position);
}

void CharaPosZSetBehaviour::ReadFields(const engine::FieldReader& fields) { fields.Read("OffsetZ", OffsetZ); }

void CharaPosZSetBehaviour::WriteFields(engine::FieldWriter& fields) const { fields.Write("OffsetZ", OffsetZ); }
