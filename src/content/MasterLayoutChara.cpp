/*
 * Copies one table row into a constant record of an id and sixteen floats. Cells are read by name
 * but passed by position, and the numbers are stored without scaling or clamping.
 */
#include "content/MasterLayoutChara.h"

#include "content/TableCsvReader.h"

// After the id come four groups, standing, zoom, pickup_standing and mp_standing, each in the
// order x, y, scale_x, scale_y.
MasterLayoutChara::MasterLayoutChara(int32_t id, float standing_x, float standing_y, float standing_scale_x,
                                     float standing_scale_y, float zoom_x, float zoom_y, float zoom_scale_x,
                                     float zoom_scale_y, float pickup_standing_x, float pickup_standing_y,
                                     float pickup_standing_scale_x, float pickup_standing_scale_y, float mp_standing_x,
                                     float mp_standing_y, float mp_standing_scale_x, float mp_standing_scale_y)
    : id_(id), standing_x_(standing_x), standing_y_(standing_y), standing_scale_x_(standing_scale_x),
      standing_scale_y_(standing_scale_y), zoom_x_(zoom_x), zoom_y_(zoom_y), zoom_scale_x_(zoom_scale_x),
      zoom_scale_y_(zoom_scale_y), pickup_standing_x_(pickup_standing_x), pickup_standing_y_(pickup_standing_y),
      pickup_standing_scale_x_(pickup_standing_scale_x), pickup_standing_scale_y_(pickup_standing_scale_y),
      mp_standing_x_(mp_standing_x), mp_standing_y_(mp_standing_y), mp_standing_scale_x_(mp_standing_scale_x),
      mp_standing_scale_y_(mp_standing_scale_y) {}

std::shared_ptr<const MasterLayoutChara> MasterLayoutChara::FromRow(const TableCsvReader& reader) {
    // The braces refuse a narrowing conversion, so a float passed as the id does not compile. They
    // cannot tell one float from another: swapping "zoom_x", the sixth argument, with "zoom_y"
    // would go unnoticed.
    return std::make_shared<const MasterLayoutChara>(MasterLayoutChara{
        reader.GetInt("id"), reader.GetFloat("standing_x"), reader.GetFloat("standing_y"),
        reader.GetFloat("standing_scale_x"), reader.GetFloat("standing_scale_y"), reader.GetFloat("zoom_x"),
        reader.GetFloat("zoom_y"), reader.GetFloat("zoom_scale_x"), reader.GetFloat("zoom_scale_y"),
        reader.GetFloat("pickup_standing_x"), reader.GetFloat("pickup_standing_y"),
        reader.GetFloat("pickup_standing_scale_x"), reader.GetFloat("pickup_standing_scale_y"),
        reader.GetFloat("mp_standing_x"), reader.GetFloat("mp_standing_y"), reader.GetFloat("mp_standing_scale_x"),
        reader.GetFloat("mp_standing_scale_y")});
}
