#pragma once
// What the client state reads of the master equipment table, which the master data owns. Until the
// master data registers its own, the table has no rows.

#include <cstdint>
#include <optional>

class EquipmentGroupTable {
public:
    virtual ~EquipmentGroupTable() = default;
    /// The equipment_group_id of a master equipment row; none for an id the table lacks.
    virtual std::optional<int32_t> GroupIdOf(int32_t /*equipmentId*/) const { return std::nullopt; }
};

/// nullptr restores the empty table; the table must outlive its registration.
void SetEquipmentGroupTable(const EquipmentGroupTable* table);
const EquipmentGroupTable& GetEquipmentGroupTable();
