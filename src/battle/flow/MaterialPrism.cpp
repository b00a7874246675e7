/*
 * Hands this prism to the vacuum; an object without a MaterialVacuum is ignored.
 */
#include "battle/flow/MaterialPrism.h"

#include "battle/flow/MaterialVacuum.h"
#include "engine/Object.h"

void MaterialPrism::Register(engine::Object& vacuumObject) {
    if (auto* vacuum = vacuumObject.GetComponent<MaterialVacuum>()) vacuum->AddPrism(*this);
}
