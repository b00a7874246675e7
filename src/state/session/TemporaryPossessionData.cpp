/*
 * Keeps the linked category and the equipment picks in two function-local statics, and turns the
 * picks into held records on request. Only ids are stored, so equipment that has left the save
 * data drops out of the next GetSelectedEquipmentList without any cleaning of the picks.
 */
#include "state/session/TemporaryPossessionData.h"

#include "state/SaveEquipment.h"

#include <algorithm>

namespace {

PossessionCategory& Category() {
    static PossessionCategory category = PossessionCategory::Item;
    return category;
}

std::vector<int32_t>& Picks() {
    static std::vector<int32_t> picks;
    return picks;
}

}  // namespace

PossessionCategory& TemporaryPossessionData::DeeplinkCategory() { return Category(); }

std::vector<int32_t>& TemporaryPossessionData::SelectedEquipmentIdList() { return Picks(); }

std::vector<std::shared_ptr<SaveEquipment>> TemporaryPossessionData::GetSelectedEquipmentList() {
    std::vector<std::shared_ptr<SaveEquipment>> picked;
    const auto& held = SaveData::EquipmentList();
    // Walks the picks, not the held list, so the result keeps the order of picking; an id picked
    // twice appears twice.
    for (const int32_t id : Picks()) {
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece->id == id; });
        if (found != held.end()) picked.push_back(*found);
    }
    return picked;
}

void TemporaryPossessionData::Reset() {
    Category() = PossessionCategory::Item;
    Picks().clear();
}
