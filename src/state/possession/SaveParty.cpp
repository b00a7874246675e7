/*
 * Keeps the ids placed in one party slot and turns them into records on request. Each getter for
 * the character, stone or equipment goes through Resolve, which asks GetOwnner whose slot it is
 * and then searches that friend's lists, reads the guest's own fields, or searches the user's
 * lists in SaveData. Nothing is cached, so a getter reflects the lists as they are at the call.
 * Ids arrive as text from the server and leave as text again, with 0 standing for an empty place
 * in between.
 */
#include "state/possession/SaveParty.h"

#include "state/LenientNumber.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveGuestUser.h"

#include <array>
#include <string>

namespace {

/// Whether the link was ever set, even when its record is gone since.
template <typename T>
bool IsLinked(const std::weak_ptr<T>& link) {
    // An expired weak_ptr still refers to its old control block and so orders differently from an
    // empty one; expired() would be true for both and could not tell them apart.
    const std::weak_ptr<T> none;
    return link.owner_before(none) || none.owner_before(link);
}

/// Id 0 is an empty slot, never a record that happens to carry id 0.
template <typename T>
std::shared_ptr<T> FindById(const SaveData::List<T>& list, int32_t id) {
    if (id == 0) return nullptr;
    // Linear search; with duplicate ids the first record wins.
    for (const auto& record : list)
        if (record->id == id) return record;
    return nullptr;
}

}  // namespace

SaveParty::SaveParty(const net::wire::UserParty& row) { ApplyServerResponseParam(row); }

SaveParty::SaveParty(const MasterGuestUser& guest) { ApplyGuestUserParam(guest); }

void SaveParty::ApplyServerResponseParam(const net::wire::UserParty& row) {
    // Only the numbers change here. The owner links stay as they are, so a friend's slot remains a
    // friend's slot after an update.
    id = ParseInt32Leniently(row.id);
    party_number = ParseInt32Leniently(row.party_number);
    user_character_id = ParseInt32Leniently(row.user_character_id);
    user_equipment_id_1 = ParseInt32Leniently(row.user_equipment_id_1);
    user_equipment_id_2 = ParseInt32Leniently(row.user_equipment_id_2);
    user_equipment_id_3 = ParseInt32Leniently(row.user_equipment_id_3);
    user_element_stone_id = ParseInt32Leniently(row.user_element_stone_id);
}

void SaveParty::ApplyGuestUserParam(const MasterGuestUser& /*guest*/) {
    id = party_number = user_character_id = 0;
    user_equipment_id_1 = user_equipment_id_2 = user_equipment_id_3 = user_element_stone_id = 0;
}

PartyOwner SaveParty::GetOwnner() const {
    // Asks whether the link was set, not whether it still locks, so a slot whose owner record is
    // gone keeps its kind of owner.
    if (IsLinked(FriendDetail)) return PartyOwner::OtherUser;
    if (IsLinked(GuestUser)) return PartyOwner::Guest;
    return PartyOwner::Self;
}

// The getters differ only in the list or field they pass in; the choice by owner is made here
// once.
template <typename T, typename FromGuest>
std::shared_ptr<T> SaveParty::Resolve(int32_t recordId, const SaveData::List<T>& (*friendList)(const SaveFriendDetail&),
                                      FromGuest fromGuest, const SaveData::List<T>& ownList) const {
    switch (GetOwnner()) {
    case PartyOwner::OtherUser: {
        const auto friendDetail = FriendDetail.lock();
        // A dead owner gives nullptr instead of falling through to ownList, where the same id
        // could belong to an unrelated record of the user.
        return friendDetail ? FindById(friendList(*friendDetail), recordId) : nullptr;
    }
    case PartyOwner::Guest: {
        const auto guest = GuestUser.lock();
        // recordId plays no part for a guest: the slot's ids are all 0, and FindById would take
        // that for an empty slot.
        return guest ? fromGuest(*guest) : nullptr;
    }
    case PartyOwner::Self: break;
    }
    return FindById(ownList, recordId);
}

std::shared_ptr<SaveCharacter> SaveParty::GetCharacter() const {
    return Resolve<SaveCharacter>(
        user_character_id, [](const SaveFriendDetail& owner) -> const auto& { return owner.FriendCharacterList; },
        [](const SaveGuestUser& guest) { return guest.character; }, SaveData::CharacterList());
}

std::shared_ptr<SaveElementStone> SaveParty::GetElementStone() const {
    return Resolve<SaveElementStone>(
        user_element_stone_id,
        [](const SaveFriendDetail& owner) -> const auto& { return owner.FriendElementStoneList; },
        [](const SaveGuestUser& guest) { return guest.element_stone; }, SaveData::ElementStoneList());
}

std::shared_ptr<SaveEquipment> SaveParty::GetEquipment(int32_t slot) const {
    // Must come before the index is formed: slot 0 would give -1, which wraps to a huge
    // std::size_t and reads outside the arrays.
    if (slot < 1 || slot > 3) return nullptr;
    const auto index = static_cast<std::size_t>(slot - 1);
    const std::array<int32_t, 3> ids{user_equipment_id_1, user_equipment_id_2, user_equipment_id_3};
    return Resolve<SaveEquipment>(
        ids[index], [](const SaveFriendDetail& owner) -> const auto& { return owner.FriendEquipmentList; },
        [index](const SaveGuestUser& guest) {
            return std::array<std::shared_ptr<SaveEquipment>, 3>{guest.equipment1, guest.equipment2,
                                                                 guest.equipment3}[index];
        },
        SaveData::EquipmentList());
}

std::shared_ptr<SaveCharacter> SaveParty::GetEventEndCharacter() const {
    return FindById(SaveData::EventEndCharacterList(), user_character_id);
}

bool SaveParty::IsEquipping(int32_t userEquipmentId) const {
    // Asking for 0 answers true as soon as one of the three places is empty.
    return user_equipment_id_1 == userEquipmentId || user_equipment_id_2 == userEquipmentId ||
           user_equipment_id_3 == userEquipmentId;
}

void SaveParty::UnsetEquipment(int32_t userEquipmentId) {
    // Goes through all three places without stopping, so an id that occurs twice is cleared twice.
    for (int32_t* slot : {&user_equipment_id_1, &user_equipment_id_2, &user_equipment_id_3})
        if (*slot == userEquipmentId) *slot = 0;
}

net::wire::UserParty SaveParty::ToServerRequestParam() const {
    net::wire::UserParty row;
    row.id = std::to_string(id);
    row.party_number = std::to_string(party_number);
    row.user_character_id = net::wire::SlotId(user_character_id);
    row.user_element_stone_id = net::wire::SlotId(user_element_stone_id);
    row.user_equipment_id_1 = net::wire::SlotId(user_equipment_id_1);
    row.user_equipment_id_2 = net::wire::SlotId(user_equipment_id_2);
    row.user_equipment_id_3 = net::wire::SlotId(user_equipment_id_3);
    return row;
}
