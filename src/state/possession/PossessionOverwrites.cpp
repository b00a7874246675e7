/*
 * Stores server records in the SaveData lists by dropping whatever holds the same key and
 * appending the new record. The list forms turn wire rows into records and pass them one by one to
 * the matching single form, so both follow the same key rule. Characters are the special case: the
 * expiry, compared with the quest-progress clock, and the battle state decide which of two lists
 * receives them.
 */
#include "state/possession/PossessionOverwrites.h"

#include "net/FriendRecords.h"
#include "net/RosterRecords.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/BattleSceneQuery.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/progress/QuestProgressClock.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Erases all matches, not just the first, so a list that somehow held a key twice is down to none
// afterwards.
template <typename T, typename KeyOf>
void RemoveKey(SaveData::List<T>& list, const T& record, KeyOf keyOf) {
    // The key is taken once, before anything is erased, and compared with the key of each held
    // record.
    const auto key = keyOf(record);
    std::erase_if(list, [&](const std::shared_ptr<T>& held) { return keyOf(*held) == key; });
}

// With ids 3, 5, 7 held, storing a new 5 leaves 3, 7, 5. A caller must not rely on a record
// keeping its position.
template <typename T, typename KeyOf>
void Replace(SaveData::List<T>& list, std::shared_ptr<T> record, KeyOf keyOf) {
    if (!record) return;
    // Removal has to come before the append, otherwise the new record would match its own key and
    // be erased too.
    RemoveKey(list, *record, keyOf);
    list.push_back(std::move(record));
}

/// One record per row, all built before the first is handed to the single form: a row that cannot be
/// built throws with the list as it was.
template <typename Record, typename Row, typename Overwrite>
void OverwriteRows(const net::wire::List<Row>& rows, Overwrite overwrite) {
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(std::make_shared<Record>(row));
    // Rows are stored in order, so when two rows share a key the later one remains.
    for (auto& record : records) overwrite(std::move(record));
}

constexpr auto UserId = [](const auto& record) { return record.id; };
constexpr auto ItemIdOf = [](const SaveItem& record) { return record.ItemId; };
constexpr auto MaterialIdOf = [](const SaveMaterial& record) { return record.MaterialId; };
// A record without a FriendMaster yields an empty key. Two empty keys compare equal, so storing
// such a record replaces an earlier one that also had none.
std::optional<std::string> SearchIdOf(const SaveFriendDetail& record) {
    return record.FriendMaster ? record.FriendMaster->SearchId : std::nullopt;
}

void ReplaceFriend(SaveData::List<SaveFriendDetail>& list, std::shared_ptr<SaveFriendDetail> record) {
    Replace(list, std::move(record), SearchIdOf);
}

// Differs from OverwriteRows in building through SaveFriendDetail::Create instead of a
// constructor; the build-all-then-store order is the same.
void ReplaceFriends(SaveData::List<SaveFriendDetail>& list, const net::wire::List<net::wire::FriendDetail>& rows) {
    std::vector<std::shared_ptr<SaveFriendDetail>> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(SaveFriendDetail::Create(row));
    for (auto& record : records) ReplaceFriend(list, std::move(record));
}

}  // namespace

void PossessionOverwrites::OverwriteCharacter(std::shared_ptr<SaveCharacter> record) {
    if (!record) return;
    // Both lists are cleared of the id first, so a character whose expiry was extended moves back
    // from the ended list, and one that has just expired leaves CharacterList.
    RemoveKey(SaveData::CharacterList(), *record, UserId);
    RemoveKey(SaveData::EventEndCharacterList(), *record, UserId);
    const auto& expiry = record->ExpireDateTime();
    // The comparison is strict: an expiry equal to the current time already counts as expired.
    if (!expiry || *expiry > GetQuestProgressClock().GetApplicationTime()) {
        SaveData::CharacterList().push_back(std::move(record));
        return;
    }
    // An expired event character stays usable until the running battle is over.
    if (GetBattleSceneQuery().IsBattleSceneActive()) SaveData::CharacterList().push_back(record);
    // When the battle branch has also stored the record, both lists share the same object, so a
    // change made through one shows in the other.
    SaveData::EventEndCharacterList().push_back(std::move(record));
}

// Expiry is judged for each row separately, so one response can spread its characters over both
// lists.
void PossessionOverwrites::OverwriteCharacterList(const net::wire::List<net::wire::UserCharacter>& rows) {
    OverwriteRows<SaveCharacter>(rows, OverwriteCharacter);
}

void PossessionOverwrites::OverwriteElementStone(std::shared_ptr<SaveElementStone> record) {
    Replace(SaveData::ElementStoneList(), std::move(record), UserId);
}

void PossessionOverwrites::OverwriteElementStoneList(const net::wire::List<net::wire::UserElementStone>& rows) {
    OverwriteRows<SaveElementStone>(rows, OverwriteElementStone);
}

void PossessionOverwrites::OverwriteEquipment(std::shared_ptr<SaveEquipment> record) {
    Replace(SaveData::EquipmentList(), std::move(record), UserId);
}

void PossessionOverwrites::OverwriteEquipmentList(const net::wire::List<net::wire::UserEquipment>& rows) {
    SaveData::List<SaveEquipment> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(std::make_shared<SaveEquipment>(row));
    // Hands over to the record overload below, which is reached only once all rows have been
    // built.
    OverwriteEquipmentList(records);
}

// The list passed in must not be SaveData::EquipmentList() itself, because each step erases from
// and appends to that list while this loop runs. Null entries are skipped.
void PossessionOverwrites::OverwriteEquipmentList(const SaveData::List<SaveEquipment>& records) {
    for (const auto& record : records) OverwriteEquipment(record);
}

// The held stack is replaced, not added to: the new record's values stand alone.
void PossessionOverwrites::OverwriteItem(std::shared_ptr<SaveItem> record) {
    Replace(SaveData::ItemList(), std::move(record), ItemIdOf);
}

void PossessionOverwrites::OverwriteItemList(const net::wire::List<net::wire::UserItem>& rows) {
    OverwriteRows<SaveItem>(rows, OverwriteItem);
}

void PossessionOverwrites::OverwriteMaterial(std::shared_ptr<SaveMaterial> record) {
    Replace(SaveData::MaterialList(), std::move(record), MaterialIdOf);
}

void PossessionOverwrites::OverwriteMaterialList(const net::wire::List<net::wire::UserMaterial>& rows) {
    OverwriteRows<SaveMaterial>(rows, OverwriteMaterial);
}

// The friend lists are independent: replacing a user here leaves that user's records in the
// follower, helper and recommend lists untouched.
void PossessionOverwrites::OverwriteFollowUser(std::shared_ptr<SaveFriendDetail> record) {
    ReplaceFriend(SaveData::FollowUserList(), std::move(record));
}

void PossessionOverwrites::OverwriteFollowUserList(const net::wire::List<net::wire::FriendDetail>& rows) {
    ReplaceFriends(SaveData::FollowUserList(), rows);
}

void PossessionOverwrites::OverwriteFollowerUser(std::shared_ptr<SaveFriendDetail> record) {
    ReplaceFriend(SaveData::FollowerUserList(), std::move(record));
}

void PossessionOverwrites::OverwriteFollowerUserList(const net::wire::List<net::wire::FriendDetail>& rows) {
    ReplaceFriends(SaveData::FollowerUserList(), rows);
}

void PossessionOverwrites::OverwriteHelperUser(std::shared_ptr<SaveFriendDetail> record) {
    ReplaceFriend(SaveData::HelperUserList(), std::move(record));
}

void PossessionOverwrites::OverwriteHelperUserList(const net::wire::List<net::wire::FriendDetail>& rows) {
    ReplaceFriends(SaveData::HelperUserList(), rows);
}

void PossessionOverwrites::OverwriteRecommendUser(std::shared_ptr<SaveFriendDetail> record) {
    ReplaceFriend(SaveData::RecommendUserList(), std::move(record));
}

void PossessionOverwrites::OverwriteRecommendUserList(const net::wire::List<net::wire::FriendDetail>& rows) {
    ReplaceFriends(SaveData::RecommendUserList(), rows);
}
