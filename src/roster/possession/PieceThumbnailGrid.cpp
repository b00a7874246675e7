/*
 * Fills a grid with one thumbnail per piece, in list order, skipping those that cannot be created.
 */
#include "roster/possession/PieceThumbnailGrid.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/Thum205x115.h"

void AppearPieceThumbnails(engine::Object& grid, const std::vector<std::shared_ptr<SaveEquipment>>& pieces) {
    const engine::GridLayoutGroup* layout = grid.GetComponent<engine::GridLayoutGroup>();
    for (const auto& piece : pieces) {
        Thum205x115* thum = Thum205x115::Create(*piece, nullptr);
        if (!thum) continue;
        engine::Object& object = thum->GetObject();
        const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
        // Scales the thumbnail to its cell on each axis separately: a width of 205 in a cell of
        // 164 gives 0.8. The size checks prevent division by zero; without a layout the scale
        // stays unchanged.
        if (layout && rect && rect->Size().x > 0 && rect->Size().y > 0)
            object.SetLocalScale({layout->CellSize().x / rect->Size().x, layout->CellSize().y / rect->Size().y, 1});
        object.SetParent(&grid, false);
        thum->OverwriteLongPressAction(nullptr);
        thum->Appear();
    }
}
