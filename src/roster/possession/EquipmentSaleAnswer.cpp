/*
 * Brings the local possession in line with an answered sale: the sold pieces are deleted first,
 * then the item row of the answer is taken. A missing row only costs the glint update, as the
 * deletions are already done by then.
 */
#include "roster/possession/EquipmentSaleAnswer.h"

#include "engine/Log.h"
#include "net/ResponseData.h"
#include "roster/HeldStackRows.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using held_stacks::Counted;

}  // namespace

bool EquipmentSaleAnswer::Apply(const net::wire::ResponseData& answer, const std::vector<int32_t>& soldIds) {
    for (const int32_t id : soldIds) {
        // Looked up afresh for each id, because Delete changes the list and would invalidate an
        // iterator kept from the previous round.
        const auto& held = SaveData::EquipmentList();
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece && piece->id == id; });
        // Delete takes the piece out of the list it is found in: hold it while it runs.
        if (found != held.end()) std::shared_ptr<SaveEquipment>(*found)->Delete();
    }
    if (held_stacks::TakeItemRow(answer.UserItem)) return true;
    engine::Log(engine::LogLevel::Warning, "equipment sale: the answer counts no item; the held glint stays");
    return false;
}
