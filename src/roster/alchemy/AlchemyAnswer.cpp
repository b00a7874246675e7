#include "roster/alchemy/AlchemyAnswer.h"

#include "content/MasterData.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/PossessionOverwrites.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

std::optional<int32_t> Counted(const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text) : std::nullopt; }

/// The held stacks of the row's item take the row, when its item id and number are numbers.
bool ApplyItem(const net::wire::UserItem& row) {
    const auto itemId = Counted(row.item_id);
    const auto number = Counted(row.number);
    if (!itemId || !number || *number < 0) return false;
    auto item = std::make_shared<SaveItem>();
    item->Id = Counted(row.id).value_or(0);
    item->ItemId = *itemId;
    item->Number = *number;
    PossessionOverwrites::OverwriteItem(std::move(item));
    return true;
}

void ApplyItems(AlchemyAnswer::Kind kind, const net::wire::ResponseData& answer) {
    std::size_t skipped = 0;
    if (!answer.UserItemList.empty()) {
        for (const auto& row : answer.UserItemList) skipped += ApplyItem(row) ? 0 : 1;
    } else if (kind == AlchemyAnswer::Kind::Combine && answer.UserItem.item_id) {
        skipped += ApplyItem(answer.UserItem) ? 0 : 1;
    }
    if (skipped > 0)
        engine::Log(engine::LogLevel::Warning, "alchemy: " + std::to_string(skipped) + " item rows of the answer count nothing");
}

}  // namespace

std::shared_ptr<SaveEquipment> AlchemyAnswer::Result(const net::wire::ResponseData& answer) {
    const auto& row = answer.UserEquipment;
    const auto id = Counted(row.id);
    const auto master = Counted(row.equipment_id);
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
        if (result && id == result->id) continue;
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
