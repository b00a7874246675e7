/*
 * Walks a grid by cell index: an outer loop scrolls to the cell that begins a row, and an inner
 * one taps what qualifies there. A set of tapped ids spans both loops, so a piece seen again after
 * a scroll is not tapped twice. Scrolls and taps are followed by a wait, and thumbnails and
 * content are then fetched anew through the callbacks.
 */
#include "SoakGrid.h"

#include "SoakPlay.h"

#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "state/SaveEquipment.h"
#include "support/GridScroll.h"
#include "ui/Thum205x115Extend.h"

namespace app_test {

std::optional<std::set<std::int64_t>> SoakTapInGrid(SoakPlay& play, const SoakGrid& grid,
                                                    const std::function<bool(const Thum205x115Extend&)>& wanted, std::size_t enough) {
    std::set<std::int64_t> tapped;
    const auto inView = [&] {
        const engine::Object* content = grid.content();
        return content && testing_support::GridCellsInViewFilled(*content, static_cast<std::int32_t>(content->ChildCount()));
    };
    // Starts from the front each time, since the last tap may have rearranged the thumbnails.
    const auto next = [&]() -> Thum205x115Extend* {
        for (Thum205x115Extend* thum : grid.thums())
            if (thum->ReferencedSaveEquipmentData() && thum->NodeGroup().ButtonArea && play.Reachable(*thum->NodeGroup().ButtonArea) &&
                !tapped.contains(thum->ReferencedSaveEquipmentData()->id) && wanted(*thum))
                return thum;
        return nullptr;
    };
    if (!play.Await(inView, grid.what)) return std::nullopt;
    // With 5 columns and 12 cells, `first` runs 0, 5, 10 and stops at 15.
    for (std::int32_t first = 0; tapped.size() < enough;) {
        engine::Object* content = grid.content();
        auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
        const auto* layout = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
        if (!rect || !layout || first >= static_cast<std::int32_t>(content->ChildCount()) ||
            !testing_support::ScrollGridRowIntoView(*rect, first))
            break;
        // The row's pitch in cells, read before frames pass and the grid may be laid out anew.
        const std::int32_t columns = layout->ConstraintCount();
        if (!play.Await(inView, grid.what + "'s row in view")) return std::nullopt;
        while (tapped.size() < enough) {
            Thum205x115Extend* thum = next();
            if (!thum) break;
            // Recorded before frames pass, while the thumbnail still stands for this piece.
            tapped.insert(thum->ReferencedSaveEquipmentData()->id);
            play.Tap(*thum->NodeGroup().ButtonArea);
            play.Frames(3);
            if (!play.Await(inView, grid.what + " after a tap")) return std::nullopt;
        }
        first += columns;
    }
    // May hold fewer than `enough`.
    return tapped;
}

}  // namespace app_test
