/*
 * Converts a friend's server record into the same character, stone, equipment and party types used
 * for the user's own data. The owned lists are built before the parties, and each party slot then
 * gets a weak link back to this record. That link is why the record must live in a shared_ptr
 * before a row is applied, which Create takes care of. The leader getters all go through GetParty,
 * and the follow methods edit single bits of FriendStatus in place.
 */
#include "state/possession/SaveFriendDetail.h"

#include "engine/Log.h"
#include "net/FriendRecords.h"
#include "state/SaveChallenge.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "ui/extensions/EnumExtentions.h"

#include <stdexcept>
#include <string>

namespace {

template <typename Record, typename Row>
SaveData::List<Record> RecordsOf(const net::wire::List<Row>& rows) {
    // Nothing is caught here: a row whose constructor throws ends the whole conversion.
    SaveData::List<Record> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(std::make_shared<Record>(row));
    return records;
}

/// A character or piece whose master row the client lacks (a newer one than its tables) is left
/// out, logged: the party slot that names it then finds none.
template <typename Record, typename Row>
SaveData::List<Record> KnownRecordsOf(const net::wire::List<Row>& rows, const char* kind) {
    SaveData::List<Record> records;
    records.reserve(rows.size());
    for (const auto& row : rows) {
        // The try sits inside the loop, so an unknown row costs only itself: with three rows and
        // the second unknown, the first and third are kept in order.
        try {
            records.push_back(std::make_shared<Record>(row));
        } catch (const std::out_of_range&) {
            engine::Log(engine::LogLevel::Warning,
                        std::string("friend record: no master row for ") + kind + " " + row.id.value_or("") + "; left out");
        }
    }
    return records;
}

int32_t Bits(FriendStatus status) { return static_cast<int32_t>(status); }

}  // namespace

std::shared_ptr<SaveFriendDetail> SaveFriendDetail::Create(const net::wire::FriendDetail& row) {
    auto record = std::make_shared<SaveFriendDetail>();
    // Cannot move into a constructor, because weak_from_this is still empty while the object is
    // being built.
    record->ApplyServerResponseParam(row);
    return record;
}

void SaveFriendDetail::ApplyServerResponseParam(const net::wire::FriendDetail& row) {
    // Checked before any field is written, so a refused record stays unchanged.
    const std::weak_ptr<SaveFriendDetail> self = weak_from_this();
    // Slots of a record nobody shares would report no owner record, so such a record is refused.
    if (self.expired()) throw std::logic_error("SaveFriendDetail: the record must be held by a shared_ptr");
    FriendMaster = std::make_shared<SaveUser>(row.FriendMaster);
    FriendCharacterList = KnownRecordsOf<SaveCharacter>(row.FriendCharacterList, "character");
    // The stone constructor looks up no master row, so a stone the tables lack stays in the list
    // and its MasterElementStone() gives nullptr.
    FriendElementStoneList = KnownRecordsOf<SaveElementStone>(row.FriendElementStoneList, "element stone");
    FriendEquipmentList = KnownRecordsOf<SaveEquipment>(row.FriendEquipmentList, "equipment");
    FriendPartyList = RecordsOf<SaveParty>(row.FriendParty);
    // The link is weak because the record owns the slots; a shared_ptr back would form a cycle and
    // neither would ever be freed.
    for (const auto& slot : FriendPartyList) slot->FriendDetail = self;
    if (row.Challenge.id) Challenge = std::make_shared<SaveChallenge>(row.Challenge);
    // The leading :: reaches the enum type, which the member of the same name hides inside the
    // class.
    FriendStatus = net::wire::EnumFromText<::FriendStatus>(row.FriendStatus);
}

// The first slot with the attribute wins if several share it.
std::shared_ptr<SaveParty> SaveFriendDetail::GetParty(PartyAttribute attribute) const {
    for (const auto& slot : FriendPartyList)
        if (slot->PartyAttribute() == attribute) return slot;
    return nullptr;
}

std::shared_ptr<SaveCharacter> SaveFriendDetail::GetLeaderCharacter(PartyAttribute attribute) const {
    const auto slot = GetParty(attribute);
    // nullptr when there is no party of that attribute; the slot's own answer is passed on
    // unchanged, so callers must test the result in both cases.
    return slot ? slot->GetCharacter() : nullptr;
}

std::shared_ptr<SaveElementStone> SaveFriendDetail::GetLeaderElementStone(PartyAttribute attribute) const {
    const auto slot = GetParty(attribute);
    return slot ? slot->GetElementStone() : nullptr;
}

std::shared_ptr<SaveEquipment> SaveFriendDetail::GetLeaderEquipment(PartyAttribute attribute, int32_t slot) const {
    const auto party = GetParty(attribute);
    return party ? party->GetEquipment(slot) : nullptr;
}

std::shared_ptr<SaveEquipment> SaveFriendDetail::GetLeaderEquipment1(PartyAttribute attribute) const {
    return GetLeaderEquipment(attribute, 1);
}
std::shared_ptr<SaveEquipment> SaveFriendDetail::GetLeaderEquipment2(PartyAttribute attribute) const {
    return GetLeaderEquipment(attribute, 2);
}
std::shared_ptr<SaveEquipment> SaveFriendDetail::GetLeaderEquipment3(PartyAttribute attribute) const {
    return GetLeaderEquipment(attribute, 3);
}

bool SaveFriendDetail::IsFollowUser() const {
    return EnumExtentions::HasFlag(FriendStatus, FriendStatus::FIRST_TO_SECOND);
}
bool SaveFriendDetail::IsFollowerUser() const {
    return EnumExtentions::HasFlag(FriendStatus, FriendStatus::SECOND_TO_FIRST);
}
bool SaveFriendDetail::IsMutualFollowUser() const {
    return EnumExtentions::HasFlag(FriendStatus, FriendStatus::MUTUAL_FOLLOW);
}

// These three change only the local status, one bit each, and leave the other bit alone. From 2,
// Follow gives 3; from 3, Unfollow gives 2 and Unfollower gives 1. Repeating a call changes
// nothing.
void SaveFriendDetail::Follow() { FriendStatus = static_cast<::FriendStatus>(Bits(FriendStatus) | 1); }
void SaveFriendDetail::Unfollow() { FriendStatus = static_cast<::FriendStatus>(Bits(FriendStatus) & ~1); }
void SaveFriendDetail::Unfollower() { FriendStatus = static_cast<::FriendStatus>(Bits(FriendStatus) & ~2); }
