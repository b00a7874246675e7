/*
 * Carries four independent placements for one id, each a position and a scale per axis. The record
 * only stores them: it does not fall back from one group to another or combine them, so a user
 * picks the group it needs and reads its four values.
 */
#pragma once
// One row of "layout_chara.csv": where a character's standing picture sits and how large, per screen.

#include <cstdint>
#include <memory>

// Only a reference to the reader appears below, so its full definition is not needed here.
class TableCsvReader;

class MasterLayoutChara {
public:
    // Sixteen neighbouring floats are told apart by position alone; keep this order equal to the
    // one in FromRow.
    MasterLayoutChara(int32_t id, float standing_x, float standing_y, float standing_scale_x, float standing_scale_y,
                      float zoom_x, float zoom_y, float zoom_scale_x, float zoom_scale_y, float pickup_standing_x,
                      float pickup_standing_y, float pickup_standing_scale_x, float pickup_standing_scale_y,
                      float mp_standing_x, float mp_standing_y, float mp_standing_scale_x, float mp_standing_scale_y);
    /// The current row of "layout_chara.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterLayoutChara> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    // Horizontal and vertical scale are separate values, and nothing here makes them equal, so a
    // picture can be stretched.
    float standing_x() const { return standing_x_; }
    float standing_y() const { return standing_y_; }
    float standing_scale_x() const { return standing_scale_x_; }
    float standing_scale_y() const { return standing_scale_y_; }
    float zoom_x() const { return zoom_x_; }
    float zoom_y() const { return zoom_y_; }
    float zoom_scale_x() const { return zoom_scale_x_; }
    float zoom_scale_y() const { return zoom_scale_y_; }
    float pickup_standing_x() const { return pickup_standing_x_; }
    float pickup_standing_y() const { return pickup_standing_y_; }
    float pickup_standing_scale_x() const { return pickup_standing_scale_x_; }
    float pickup_standing_scale_y() const { return pickup_standing_scale_y_; }
    float mp_standing_x() const { return mp_standing_x_; }
    float mp_standing_y() const { return mp_standing_y_; }
    float mp_standing_scale_x() const { return mp_standing_scale_x_; }
    float mp_standing_scale_y() const { return mp_standing_scale_y_; }

private:
    int32_t id_;
    // Plain copies of the cells with no default values: the constructor has to set each field, or
    // it would hold an indeterminate number.
    float standing_x_;
    float standing_y_;
    float standing_scale_x_;
    float standing_scale_y_;
    float zoom_x_;
    float zoom_y_;
    float zoom_scale_x_;
    float zoom_scale_y_;
    float pickup_standing_x_;
    float pickup_standing_y_;
    float pickup_standing_scale_x_;
    float pickup_standing_scale_y_;
    float mp_standing_x_;
    float mp_standing_y_;
    float mp_standing_scale_x_;
    float mp_standing_scale_y_;
};
