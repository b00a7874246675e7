#pragma once
// One row of "layout_element_stone.csv": where an element stone's picture sits and how large, per screen.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterLayoutElementStone {
public:
    MasterLayoutElementStone(int32_t id, float standing_x, float standing_y, float standing_scale_x,
                             float standing_scale_y, float zoom_x, float zoom_y, float zoom_scale_x, float zoom_scale_y,
                             float long_x, float long_y, float long_scale_x, float long_scale_y, float summon_flip);
    /// The current row of "layout_element_stone.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterLayoutElementStone> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    float standing_x() const { return standing_x_; }
    float standing_y() const { return standing_y_; }
    float standing_scale_x() const { return standing_scale_x_; }
    float standing_scale_y() const { return standing_scale_y_; }
    float zoom_x() const { return zoom_x_; }
    float zoom_y() const { return zoom_y_; }
    float zoom_scale_x() const { return zoom_scale_x_; }
    float zoom_scale_y() const { return zoom_scale_y_; }
    float long_x() const { return long_x_; }
    float long_y() const { return long_y_; }
    float long_scale_x() const { return long_scale_x_; }
    float long_scale_y() const { return long_scale_y_; }
    /// Exactly 1: the summon effect shows the picture mirrored.
    float summon_flip() const { return summon_flip_; }

private:
    int32_t id_;
    float standing_x_;
    float standing_y_;
    float standing_scale_x_;
    float standing_scale_y_;
    float zoom_x_;
    float zoom_y_;
    float zoom_scale_x_;
    float zoom_scale_y_;
    float long_x_;
    float long_y_;
    float long_scale_x_;
    float long_scale_y_;
    float summon_flip_;
};
