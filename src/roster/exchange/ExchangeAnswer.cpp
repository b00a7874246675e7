#include "roster/exchange/ExchangeAnswer.h"

#include "engine/Log.h"
#include "net/ResponseData.h"
#include "roster/HeldStackRows.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryReward.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using held_stacks::Counted;

/// The list's rows, then the single row when the answer has one.
template <typename Row, typename Apply>
std::size_t ApplyRows(const net::wire::List<Row>& rows, const Row& single, const net::wire::Text& singleKey, Apply apply) {
    std::size_t skipped = 0;
    for (const auto& row : rows) skipped += apply(row) ? 0 : 1;
    if (singleKey && !singleKey->empty()) skipped += apply(single) ? 0 : 1;
    return skipped;
}

bool NamesAnOffer(const net::wire::ExchangeReward& row) {
    const auto id = Counted(row.id);
    return id && *id > 0;
}

}  // namespace

void ExchangeAnswer::ApplyExchangeListAnswer(const net::wire::ResponseData& answer) {
    auto& offers = SaveData::ExchangeRewardList();
    offers.clear();
    std::size_t skipped = 0;
    const auto take = [&](const net::wire::ExchangeReward& row) {
        if (NamesAnOffer(row))
            offers.push_back(std::make_shared<SaveExchangeReward>(row));
        else
            ++skipped;
    };
    for (const auto& row : answer.ExchangeRewardList) take(row);
    if (answer.ExchangeReward.id && !answer.ExchangeReward.id->empty()) take(answer.ExchangeReward);
    if (skipped > 0)
        engine::Log(engine::LogLevel::Warning, "exchange: " + std::to_string(skipped) + " offers of the answer name no offer");
}

std::vector<std::shared_ptr<TemporaryReward>> ExchangeAnswer::ApplyExchangeStartAnswer(
    const net::wire::ResponseData& answer, SaveExchangeReward& offer, const std::vector<int32_t>& paidEquipmentIds) {
    auto rewards = ResponseApplication::ApplyRewardList(answer.RewardList);
    offer.IncrementExchangeCount();

    const std::size_t skippedItems = ApplyRows(answer.UserItemList, answer.UserItem, answer.UserItem.item_id, held_stacks::TakeItemRow);
    const std::size_t skippedMaterials =
        ApplyRows(answer.UserMaterialList, answer.UserMaterial, answer.UserMaterial.material_id, held_stacks::TakeMaterialRow);
    if (skippedItems + skippedMaterials > 0)
        engine::Log(engine::LogLevel::Warning, "exchange: " + std::to_string(skippedItems) + " item and " +
                                                   std::to_string(skippedMaterials) + " material rows of the answer count nothing");

    // A piece named twice is paid once: the second name finds nothing left to delete.
    for (const int32_t id : paidEquipmentIds) {
        const auto& held = SaveData::EquipmentList();
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece && piece->id == id; });
        if (found == held.end()) continue;
        // Delete takes the piece out of the list it is found in: hold it while it runs.
        const std::shared_ptr<SaveEquipment> piece = *found;
        piece->Delete();
    }

    ApplyExchangeListAnswer(answer);
    return rewards;
}
