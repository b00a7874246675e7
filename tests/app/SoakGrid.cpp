#include "SoakGrid.h"

#include "SoakPlay.h"

#include "state/SaveEquipment.h"
#include "ui/Thum205x115Extend.h"

namespace app_test {
namespace {

/// Drags of the grid before the player gives up looking.
constexpr int SoakGridDrags = 6;

}  // namespace

std::optional<std::set<std::int64_t>> SoakTapInGrid(SoakPlay& play, const SoakGrid& grid,
                                                    const std::function<bool(const Thum205x115Extend&)>& wanted, std::size_t enough) {
    std::set<std::int64_t> tapped;
    const auto shown = [&] {
        std::vector<Thum205x115Extend*> reachable;
        for (Thum205x115Extend* thum : grid.thums())
            if (thum->ReferencedSaveEquipmentData() && thum->NodeGroup().ButtonArea && play.Reachable(*thum->NodeGroup().ButtonArea))
                reachable.push_back(thum);
        return reachable;
    };
    for (int drag = 0; tapped.size() < enough && drag <= SoakGridDrags; ++drag) {
        for (bool more = true; more && tapped.size() < enough;) {
            more = false;
            for (Thum205x115Extend* thum : shown()) {
                const std::int64_t id = thum->ReferencedSaveEquipmentData()->id;
                if (tapped.contains(id) || !wanted(*thum)) continue;
                play.Tap(*thum->NodeGroup().ButtonArea);
                tapped.insert(id);
                more = true;
                break;
            }
            play.Frames(3);
            if (!play.Await(grid.atRest, grid.what + " after a tap")) return std::nullopt;
        }
        const std::vector<Thum205x115Extend*> thums = shown();
        if (tapped.size() < enough && thums.size() >= 2) {
            play.Drag(*thums.back()->NodeGroup().ButtonArea, *thums.front()->NodeGroup().ButtonArea);
            if (!play.Await(grid.atRest, grid.what + " at rest")) return std::nullopt;
        }
    }
    return tapped;
}

}  // namespace app_test
