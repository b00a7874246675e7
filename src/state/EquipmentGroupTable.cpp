/*
 * Setter and getter must name the same const type to reach one registration.
 */
#include "state/EquipmentGroupTable.h"

#include "state/SeamRegistration.h"

void SetEquipmentGroupTable(const EquipmentGroupTable* table) { SeamRegistration<const EquipmentGroupTable>::Set(table); }

const EquipmentGroupTable& GetEquipmentGroupTable() { return SeamRegistration<const EquipmentGroupTable>::Get(); }
