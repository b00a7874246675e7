#include "roster/possession/EquipmentSaleAnswer.h"

#include "engine/Log.h"
#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/possession/PossessionOverwrites.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

std::optional<int32_t> Counted(const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text) : std::nullopt; }

}  // namespace

bool EquipmentSaleAnswer::Apply(const net::wire::ResponseData& answer, const std::vector<int32_t>& soldIds) {
    for (const int32_t id : soldIds) {
        const auto& held = SaveData::EquipmentList();
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece && piece->id == id; });
        // Delete takes the piece out of the list it is found in: hold it while it runs.
        if (found != held.end()) std::shared_ptr<SaveEquipment>(*found)->Delete();
    }
    const auto itemId = Counted(answer.UserItem.item_id);
    const auto number = Counted(answer.UserItem.number);
    if (!itemId || !number || *number < 0) {
        engine::Log(engine::LogLevel::Warning, "equipment sale: the answer counts no item; the held glint stays");
        return false;
    }
    auto item = std::make_shared<SaveItem>();
    item->Id = Counted(answer.UserItem.id).value_or(0);
    item->ItemId = *itemId;
    item->Number = *number;
    PossessionOverwrites::OverwriteItem(std::move(item));
    return true;
}
