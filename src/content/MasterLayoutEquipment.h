#pragma once
// One row of "layout_equipment.csv": where an equipment picture sits on the gacha reveal.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterLayoutEquipment {
public:
    MasterLayoutEquipment(int32_t id, float standing_x, float standing_y, float standing_scale_x,
                          float standing_scale_y);
    /// The current row of "layout_equipment.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterLayoutEquipment> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    float standing_x() const { return standing_x_; }
    float standing_y() const { return standing_y_; }
    float standing_scale_x() const { return standing_scale_x_; }
    float standing_scale_y() const { return standing_scale_y_; }

private:
    int32_t id_;
    float standing_x_;
    float standing_y_;
    float standing_scale_x_;
    float standing_scale_y_;
};
