/*
 * Turns the server's answer to a combine or a transform into changes of the held possession. Apply
 * runs the whole sequence: items first, then the removal of the chosen pieces, then the resulting
 * piece. It has Result check and build that piece before anything is removed, because the result's
 * id decides which chosen piece is spared.
 */
#include "roster/alchemy/AlchemyAnswer.h"

#include "content/MasterData.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "roster/HeldStackRows.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using held_stacks::Counted;

// The list wins whenever it has rows. The single row is read only for a combine with an empty list
// and an item_id, so a transform with an empty list changes no items.
void ApplyItems(AlchemyAnswer::Kind kind, const net::wire::ResponseData& answer) {
    std::size_t skipped = 0;
    if (!answer.UserItemList.empty()) {
        for (const auto& row : answer.UserItemList) skipped += held_stacks::TakeItemRow(row) ? 0 : 1;
    } else if (kind == AlchemyAnswer::Kind::Combine && answer.UserItem.item_id) {
        skipped += held_stacks::TakeItemRow(answer.UserItem) ? 0 : 1;
    }
    if (skipped > 0)
        engine::Log(engine::LogLevel::Warning, "alchemy: " + std::to_string(skipped) + " item rows of the answer count nothing");
}

}  // namespace

std::shared_ptr<SaveEquipment> AlchemyAnswer::Result(const net::wire::ResponseData& answer) {
    const auto& row = answer.UserEquipment;
    const auto id = Counted(row.id);
    const auto master = Counted(row.equipment_id);
    // An id of 0 or below is refused like one that is no number. The table check keeps a piece
    // without a master row from reaching the equipment list.
    if (!id || *id <= 0 || !master || !MasterData::equipmentList().contains(*master)) {
        engine::Log(engine::LogLevel::Warning, "alchemy: the answer's piece names no known equipment: id " +
                                                   (row.id ? *row.id : std::string("none")) + ", master " +
                                                   (row.equipment_id ? *row.equipment_id : std::string("none")));
        return nullptr;
    }
    return std::make_shared<SaveEquipment>(row);
}

std::shared_ptr<SaveEquipment> AlchemyAnswer::Apply(Kind kind, const net::wire::ResponseData& answer,
                                                    const std::vector<int32_t>& chosenIds) {
    ApplyItems(kind, answer);
    auto result = Result(answer);
    for (const int32_t id : chosenIds) {
        // With chosen ids 7, 8 and 9 and a result of id 8, pieces 7 and 9 are deleted and 8 stays
        // for the overwrite below.
        if (result && id == result->id) continue;
        // Searched afresh for each id, since a Delete in an earlier round changes the list and
        // would leave old iterators dangling.
        const auto& held = SaveData::EquipmentList();
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece && piece->id == id; });
        // Delete takes the piece out of the list it is found in: hold it while it runs.
        if (found != held.end()) {
            const std::shared_ptr<SaveEquipment> piece = *found;
            piece->Delete();
        }
    }
    // The survivor takes the result in place and keeps its team slots; a result of another id is added.
    if (result) PossessionOverwrites::OverwriteEquipment(result);
    return result;
}
