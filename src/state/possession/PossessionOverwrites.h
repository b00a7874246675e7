#pragma once
// The mirror's overwrite operations: a record from the server replaces every record of its key in its
// list of SaveData and goes to the end; the list forms do this row by row and never remove what their
// rows do not mention. A list form builds every record before it stores the first, so that a row that
// cannot be built (it throws) leaves the list as it was.

#include "net/WireTypes.h"
#include "state/SaveData.h"

#include <memory>

namespace net::wire {
struct FriendDetail;
struct UserCharacter;
struct UserElementStone;
struct UserEquipment;
struct UserItem;
struct UserMaterial;
}  // namespace net::wire

/// The given record object itself is stored; a null record changes nothing. Main thread only.
class PossessionOverwrites {
public:
    /// Keyed by id across CharacterList and EventEndCharacterList. An expired character goes to
    /// EventEndCharacterList, and also stays in CharacterList while the battle scene is active; an
    /// expiry that does not read as a date-time counts as none.
    static void OverwriteCharacter(std::shared_ptr<SaveCharacter> record);
    static void OverwriteCharacterList(const net::wire::List<net::wire::UserCharacter>& rows);
    static void OverwriteElementStone(std::shared_ptr<SaveElementStone> record);
    static void OverwriteElementStoneList(const net::wire::List<net::wire::UserElementStone>& rows);
    static void OverwriteEquipment(std::shared_ptr<SaveEquipment> record);
    /// Builds every record first, then overwrites them in row order.
    static void OverwriteEquipmentList(const net::wire::List<net::wire::UserEquipment>& rows);
    static void OverwriteEquipmentList(const SaveData::List<SaveEquipment>& records);
    /// Keyed by the master item id: one stack per item.
    static void OverwriteItem(std::shared_ptr<SaveItem> record);
    static void OverwriteItemList(const net::wire::List<net::wire::UserItem>& rows);
    /// Keyed by the master material id: one stack per material.
    static void OverwriteMaterial(std::shared_ptr<SaveMaterial> record);
    static void OverwriteMaterialList(const net::wire::List<net::wire::UserMaterial>& rows);

    /// The four friend lists are keyed by the SearchId of the record's FriendMaster.
    static void OverwriteFollowUser(std::shared_ptr<SaveFriendDetail> record);
    static void OverwriteFollowUserList(const net::wire::List<net::wire::FriendDetail>& rows);
    static void OverwriteFollowerUser(std::shared_ptr<SaveFriendDetail> record);
    static void OverwriteFollowerUserList(const net::wire::List<net::wire::FriendDetail>& rows);
    static void OverwriteHelperUser(std::shared_ptr<SaveFriendDetail> record);
    static void OverwriteHelperUserList(const net::wire::List<net::wire::FriendDetail>& rows);
    static void OverwriteRecommendUser(std::shared_ptr<SaveFriendDetail> record);
    static void OverwriteRecommendUserList(const net::wire::List<net::wire::FriendDetail>& rows);
};
