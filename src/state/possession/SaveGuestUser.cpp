/*
 * Builds guest records from master rows. Create fills one record from a row, and
 * CreateSaveGuestUser rebuilds the shared list from the whole table. The party slot links back to
 * its record weakly, so it resolves possessions only while something holds the pointer Create
 * returns.
 */
#include "state/possession/SaveGuestUser.h"

#include "content/MasterData.h"
#include "content/MasterGuestUser.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"

namespace {

std::shared_ptr<SaveEquipment> GuestEquipment(const MasterGuestUser& row, int32_t equipmentId, int32_t slot) {
    return equipmentId != 0 ? std::make_shared<SaveEquipment>(row, slot) : nullptr;
}

}  // namespace

std::shared_ptr<SaveGuestUser> SaveGuestUser::Create(std::shared_ptr<const MasterGuestUser> row) {
    auto guest = std::make_shared<SaveGuestUser>();
    // Bound before row is moved from; it stays valid because guest->master then keeps the same row
    // alive.
    const MasterGuestUser& columns = *row;
    guest->master = std::move(row);
    guest->party = std::make_shared<SaveParty>(columns);
    guest->party->GuestUser = guest;
    guest->character = std::make_shared<SaveCharacter>(columns);
    if (columns.element_stone_id() != 0) guest->element_stone = std::make_shared<SaveElementStone>(columns);
    guest->equipment1 = GuestEquipment(columns, columns.equipment_id_1(), 1);
    guest->equipment2 = GuestEquipment(columns, columns.equipment_id_2(), 2);
    guest->equipment3 = GuestEquipment(columns, columns.equipment_id_3(), 3);
    return guest;
}

void SaveGuestUser::CreateSaveGuestUser() {
    auto& guests = SaveData::GuestUserList();
    // Emptied first, since otherwise the contains check below would keep records of an earlier
    // call.
    guests = {};
    for (const auto& row : MasterData::guestUser())
        if (!guests.contains(row->id())) guests.emplace(row->id(), Create(row));
}
