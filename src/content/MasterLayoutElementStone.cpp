/*
 * Copies one table row into a constant record of an id, three placement groups and a flip value.
 */
#include "content/MasterLayoutElementStone.h"

#include "content/TableCsvReader.h"

// The groups standing, zoom and long each run x, y, scale_x, scale_y, and summon_flip comes last.
// As they are all floats, a swapped pair compiles without complaint.
MasterLayoutElementStone::MasterLayoutElementStone(int32_t id, float standing_x, float standing_y,
                                                   float standing_scale_x, float standing_scale_y, float zoom_x,
                                                   float zoom_y, float zoom_scale_x, float zoom_scale_y, float long_x,
                                                   float long_y, float long_scale_x, float long_scale_y,
                                                   float summon_flip)
    : id_(id), standing_x_(standing_x), standing_y_(standing_y), standing_scale_x_(standing_scale_x),
      standing_scale_y_(standing_scale_y), zoom_x_(zoom_x), zoom_y_(zoom_y), zoom_scale_x_(zoom_scale_x),
      zoom_scale_y_(zoom_scale_y), long_x_(long_x), long_y_(long_y), long_scale_x_(long_scale_x),
      long_scale_y_(long_scale_y), summon_flip_(summon_flip) {}

std::shared_ptr<const MasterLayoutElementStone> MasterLayoutElementStone::FromRow(const TableCsvReader& reader) {
    // "summon_flip" is read as a float like its neighbours and kept unrounded. That matters to a
    // test for exactly 1: a cell of 0.99 would not count as mirrored.
    return std::make_shared<const MasterLayoutElementStone>(MasterLayoutElementStone{
        reader.GetInt("id"), reader.GetFloat("standing_x"), reader.GetFloat("standing_y"),
        reader.GetFloat("standing_scale_x"), reader.GetFloat("standing_scale_y"), reader.GetFloat("zoom_x"),
        reader.GetFloat("zoom_y"), reader.GetFloat("zoom_scale_x"), reader.GetFloat("zoom_scale_y"),
        reader.GetFloat("long_x"), reader.GetFloat("long_y"), reader.GetFloat("long_scale_x"),
        reader.GetFloat("long_scale_y"), reader.GetFloat("summon_flip")});
}
