/*
 * Adds the pickup to the box counter's vacuum; an object without one is ignored.
 */
#include "battle/flow/TreasurePrism.h"

#include "battle/flow/TreasureVacuum.h"
#include "engine/Object.h"

void TreasurePrism::Register(engine::Object& vacuumObject) {
    if (auto* vacuum = vacuumObject.GetComponent<TreasureVacuum>()) vacuum->AddPrism(*this);
}
