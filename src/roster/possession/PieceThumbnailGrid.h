#pragma once
// The small thumbnails of the pieces a confirmation is about to use up, laid into its grid.

#include <memory>
#include <vector>

namespace engine {
class Object;
}
class SaveEquipment;

/// One thumbnail per piece under the grid, in order, each scaled to the grid's cell, without the
/// long press's detail popup, and shown. Main thread only.
void AppearPieceThumbnails(engine::Object& grid, const std::vector<std::shared_ptr<SaveEquipment>>& pieces);
