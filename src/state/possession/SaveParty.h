#pragma once
// One member slot of a party: the numbers of the character, element stone and equipment placed in
// it, resolved against the possessions of the slot's owner (the user, another player or a guest).

#include "net/RosterRecords.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <cstdint>
#include <memory>

class MasterGuestUser;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveFriendDetail;
class SaveGuestUser;

enum class PartyOwner : int32_t { Self = 0, OtherUser = 1, Guest = 2 };

class SaveParty {
public:
    SaveParty() = default;
    explicit SaveParty(const net::wire::UserParty& row);
    explicit SaveParty(const MasterGuestUser& guest);

    void ApplyServerResponseParam(const net::wire::UserParty& row);
    /// Every number 0; the row's values are not the slot's.
    void ApplyGuestUserParam(const MasterGuestUser& guest);

    ::PartyAttribute PartyAttribute() const { return static_cast<::PartyAttribute>(party_number); }
    /// OtherUser when FriendDetail is set (also beside GuestUser), Guest when only GuestUser is.
    PartyOwner GetOwnner() const;
    /// The owner's record of the slot's id; nullptr when none matches or the owner record is gone.
    std::shared_ptr<SaveCharacter> GetCharacter() const;
    std::shared_ptr<SaveElementStone> GetElementStone() const;
    /// Slot 1, 2 or 3; nullptr for any other slot.
    std::shared_ptr<SaveEquipment> GetEquipment(int32_t slot) const;
    /// The user's expired event character of user_character_id, whoever owns the slot.
    std::shared_ptr<SaveCharacter> GetEventEndCharacter() const;
    bool IsEquipping(int32_t userEquipmentId) const;
    void UnsetEquipment(int32_t userEquipmentId);
    /// The five possession ids of 0 go out as null; id and party_number always as text.
    net::wire::UserParty ToServerRequestParam() const;

    int32_t id = 0;
    int32_t party_number = 0;
    int32_t user_character_id = 0;
    int32_t user_equipment_id_1 = 0;
    int32_t user_equipment_id_2 = 0;
    int32_t user_equipment_id_3 = 0;
    int32_t user_element_stone_id = 0;
    /// Set by the friend record that holds the slot; weak, since that record holds the slot.
    std::weak_ptr<SaveFriendDetail> FriendDetail;
    /// Set by the guest record that holds the slot; weak for the same reason.
    std::weak_ptr<SaveGuestUser> GuestUser;

private:
    template <typename T, typename FromGuest>
    std::shared_ptr<T> Resolve(int32_t recordId, const SaveData::List<T>& (*friendList)(const SaveFriendDetail&),
                               FromGuest fromGuest, const SaveData::List<T>& ownList) const;
};
