#pragma once
// Taps in a scrolled grid of equipment thumbnails, as the alchemy's selection and the enhancement's
// materials show them: row after row scrolled into view, the thumbnails a tap reaches in each.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Thum205x115Extend;

namespace engine {
class Object;
}

namespace app_test {

class SoakPlay;

struct SoakGrid {
    /// The grid's thumbnails while its screen is at rest; empty when it is not.
    std::function<std::vector<Thum205x115Extend*>()> thums;
    /// The slots' parent while the screen is at rest; null when it is not.
    std::function<engine::Object*()> content;
    std::string what;
};

/// Scrolls the grid's rows into view one after another from the first and in each taps every thumbnail
/// whose piece `wanted` takes once, looking again after every tap (the grid may lay itself out anew),
/// until `enough` were tapped or the last row was looked at. The pieces tapped; none when the screen
/// never came to rest again (noted through the play).
std::optional<std::set<std::int64_t>> SoakTapInGrid(SoakPlay& play, const SoakGrid& grid,
                                                    const std::function<bool(const Thum205x115Extend&)>& wanted, std::size_t enough);

}  // namespace app_test
