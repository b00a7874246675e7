#pragma once
// The client state's view of the equipment table, registered by the master-data load.

#include "state/EquipmentGroupTable.h"

class MasterEquipmentGroupTable final : public EquipmentGroupTable {
public:
    /// The one instance; it reads MasterData::equipmentList at each call, so it outlives every load.
    static const MasterEquipmentGroupTable& Instance();

    std::optional<int32_t> GroupIdOf(int32_t equipmentId) const override;
};
