#pragma once
// Another player as the friend screens and the support choice see them: profile, the possessions
// their parties use, one party slot per party number, the worn title and the follow relation.

#include "net/WireEnums.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <memory>

namespace net::wire { struct FriendDetail; }

using FriendStatus = net::wire::FriendStatus;

/// Held by a shared_ptr: the party slots link back to the record weakly.
class SaveFriendDetail : public std::enable_shared_from_this<SaveFriendDetail> {
public:
    static std::shared_ptr<SaveFriendDetail> Create(const net::wire::FriendDetail& row);

    /// Replaces every list. Throws std::logic_error, changing nothing, unless the record is already held
    /// by a shared_ptr.
    void ApplyServerResponseParam(const net::wire::FriendDetail& row);

    /// The first slot of the party number; nullptr when the record holds none.
    std::shared_ptr<SaveParty> GetParty(PartyAttribute attribute) const;
    /// The leader slot's possessions, looked up in this record's lists; nullptr without a slot.
    std::shared_ptr<SaveCharacter> GetLeaderCharacter(PartyAttribute attribute) const;
    std::shared_ptr<SaveElementStone> GetLeaderElementStone(PartyAttribute attribute) const;
    std::shared_ptr<SaveEquipment> GetLeaderEquipment1(PartyAttribute attribute) const;
    std::shared_ptr<SaveEquipment> GetLeaderEquipment2(PartyAttribute attribute) const;
    std::shared_ptr<SaveEquipment> GetLeaderEquipment3(PartyAttribute attribute) const;

    bool IsFollowUser() const;
    bool IsFollowerUser() const;
    /// True when either follow bit is set, not only both.
    bool IsMutualFollowUser() const;
    void Follow();
    void Unfollow();
    void Unfollower();

    std::shared_ptr<SaveUser> FriendMaster = std::make_shared<SaveUser>();
    SaveData::List<SaveCharacter> FriendCharacterList;
    SaveData::List<SaveElementStone> FriendElementStoneList;
    SaveData::List<SaveEquipment> FriendEquipmentList;
    SaveData::List<SaveParty> FriendPartyList;
    std::shared_ptr<SaveChallenge> Challenge;
    ::FriendStatus FriendStatus = ::FriendStatus::LOGICAL_DELETE;

private:
    std::shared_ptr<SaveEquipment> GetLeaderEquipment(PartyAttribute attribute, int32_t slot) const;
};
