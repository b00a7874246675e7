/*
 * Copies one table row into a constant record of an id and a single placement.
 */
#include "content/MasterLayoutEquipment.h"

#include "content/TableCsvReader.h"

MasterLayoutEquipment::MasterLayoutEquipment(int32_t id, float standing_x, float standing_y, float standing_scale_x,
                                             float standing_scale_y)
    : id_(id), standing_x_(standing_x), standing_y_(standing_y), standing_scale_x_(standing_scale_x),
      standing_scale_y_(standing_scale_y) {}

// Reads by column name and passes by position, so the order must match the constructor: x, y, then
// the two scales. A throwing getter leaves no record behind.
std::shared_ptr<const MasterLayoutEquipment> MasterLayoutEquipment::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterLayoutEquipment>(
        MasterLayoutEquipment{reader.GetInt("id"), reader.GetFloat("standing_x"), reader.GetFloat("standing_y"),
                              reader.GetFloat("standing_scale_x"), reader.GetFloat("standing_scale_y")});
}
