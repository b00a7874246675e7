/*
 * Answers the client state's question about which group a piece belongs to from the loaded
 * equipment table.
 */
#include "content/MasterEquipmentGroupTable.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"

const MasterEquipmentGroupTable& MasterEquipmentGroupTable::Instance() {
    static const MasterEquipmentGroupTable table;
    return table;
}

// An unknown id gives no value instead of throwing.
std::optional<int32_t> MasterEquipmentGroupTable::GroupIdOf(int32_t equipmentId) const {
    const auto found = MasterData::equipmentList().find(equipmentId);
    if (found == MasterData::equipmentList().end()) return std::nullopt;
    return found->second->equipment_group_id();
}
