// Party slots: the owner they answer for, the records their ids resolve to and the request row.

#include "state/possession/SaveParty.h"

#include "FriendRows.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveGuestUser.h"

namespace {

using namespace possession_rows;

// The fixture supplies the master rows that the guest, the friend record and the user's own
// character are built from. The tests then set ids and links on a slot and check which lists it
// searches: the guest's possessions, the friend's lists or the user's own.
struct SavePartyTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        AddChara();
        AddStone();
        AddEquipment();
    }
    // The arguments are positional. The second equipment place is all zeros while the first and
    // third name EquipmentId, so this guest has pieces at 1 and 3 and none at 2.
    static std::shared_ptr<SaveGuestUser> Guest() {
        return SaveGuestUser::Create(std::make_shared<MasterGuestUser>(1, 1, CharaId, 10, 1, StoneId, 1, 1,
                                                                        EquipmentId, 1, 0, 1, 0, 0, 0, 0, EquipmentId,
                                                                        5, 1, 1));
    }
    // Adds a character to the user's own list under a chosen id. Tests pass 0 or 41 to plant a
    // record that a wrong lookup would find.
    static std::shared_ptr<SaveCharacter> OwnCharacter(int32_t id) {
        auto character = std::make_shared<SaveCharacter>();
        character->ApplyNotPossessionCharaParam(CharaId);
        character->id = id;
        SaveData::CharacterList().push_back(character);
        return character;
    }
};

// Both an empty text and "abc" become id 0, the mark of an empty place, without failing the row.
// The readable members beside them are still taken over.
TEST_F(SavePartyTest, IdsThatAreNoNumbersReadAsAnEmptySlot) {
    OwnCharacter(0);
    net::wire::UserParty row;
    row.id = "9";
    row.party_number = "2";
    row.user_character_id = "";
    row.user_equipment_id_1 = "abc";
    const SaveParty slot(row);
    EXPECT_EQ(slot.id, 9);
    EXPECT_EQ(slot.PartyAttribute(), PartyAttribute::Free_2);
    EXPECT_EQ(slot.user_character_id, 0);
    EXPECT_EQ(slot.user_equipment_id_1, 0);
    EXPECT_EQ(slot.GetOwnner(), PartyOwner::Self);
    // An empty slot names no record, even one with id 0.
    EXPECT_EQ(slot.GetCharacter(), nullptr);
}

// Without a guest or friend link the ids are looked up in SaveData. Id 11 finds its record; 12 has
// none and gives nullptr, as does the stone id that was never set.
TEST_F(SavePartyTest, AnOwnSlotResolvesInTheUsersLists) {
    const auto character = OwnCharacter(11);
    SaveParty slot;
    slot.user_character_id = 11;
    EXPECT_EQ(slot.GetCharacter(), character);
    slot.user_character_id = 12;
    EXPECT_EQ(slot.GetCharacter(), nullptr);
    EXPECT_EQ(slot.GetElementStone(), nullptr);
}

// Zero is treated in two ways on sending: the slot id and party number go out as "0", while a zero
// possession id goes out as null.
TEST_F(SavePartyTest, AnEmptySlotSendsTheTwoNumbersAsTextAndTheIdsAsNull) {
    const auto row = SaveParty{}.ToServerRequestParam();
    EXPECT_EQ(row.id, "0");
    EXPECT_EQ(row.party_number, "0");
    EXPECT_EQ(row.user_character_id, std::nullopt);
    EXPECT_EQ(row.user_element_stone_id, std::nullopt);
    EXPECT_EQ(row.user_equipment_id_1, std::nullopt);
    EXPECT_EQ(row.user_equipment_id_2, std::nullopt);
    EXPECT_EQ(row.user_equipment_id_3, std::nullopt);
}

TEST_F(SavePartyTest, AFilledSlotSendsItsIdsAsText) {
    SaveParty slot;
    slot.id = 4;
    slot.party_number = 6;
    slot.user_character_id = 11;
    slot.user_equipment_id_3 = 12;
    const auto row = slot.ToServerRequestParam();
    EXPECT_EQ(row.party_number, "6");
    EXPECT_EQ(row.user_character_id, "11");
    EXPECT_EQ(row.user_equipment_id_3, "12");
    EXPECT_EQ(row.user_equipment_id_1, std::nullopt);
}

TEST_F(SavePartyTest, AGuestSlotAnswersWithTheGuestsPossessionsWhateverItsIds) {
    // The guest's slot has character id 0, so this record would match if the slot searched by id
    // before looking at its owner.
    OwnCharacter(0);
    const auto guest = Guest();
    const auto& slot = *guest->party;
    EXPECT_EQ(slot.GetOwnner(), PartyOwner::Guest);
    EXPECT_EQ(slot.GetCharacter(), guest->character);
    EXPECT_EQ(slot.GetElementStone(), guest->element_stone);
    EXPECT_EQ(slot.GetEquipment(1), guest->equipment1);
    EXPECT_EQ(slot.GetEquipment(2), nullptr);
    EXPECT_EQ(slot.GetEquipment(3), guest->equipment3);
}

// Equipment places count from 1 to 3. A number outside that range must give nullptr on each of the
// three owner paths, since each reads its pieces from a different source.
TEST_F(SavePartyTest, SlotsOutsideOneToThreeHoldNoEquipmentForAnyOwner) {
    const auto guest = Guest();
    const auto friendDetail = SaveFriendDetail::Create(FriendRow());
    SaveParty own;
    // These are raw pointers; guest and friendDetail keep the slots alive during the loop.
    for (const SaveParty* slot : {&own, guest->party.get(), friendDetail->FriendPartyList.front().get()}) {
        EXPECT_EQ(slot->GetEquipment(0), nullptr);
        EXPECT_EQ(slot->GetEquipment(4), nullptr);
    }
}

// When both links are set the friend link wins, so id 41 is resolved in the friend's list and the
// guest's character is ignored.
TEST_F(SavePartyTest, BothLinksSetCountAsAnotherPlayers) {
    const auto guest = Guest();
    const auto friendDetail = SaveFriendDetail::Create(FriendRow());
    SaveParty slot;
    slot.GuestUser = guest;
    slot.FriendDetail = friendDetail;
    slot.user_character_id = 41;
    EXPECT_EQ(slot.GetOwnner(), PartyOwner::OtherUser);
    EXPECT_EQ(slot.GetCharacter(), friendDetail->FriendCharacterList.front());
}

TEST_F(SavePartyTest, ASlotWhoseFriendRecordIsGoneStillBelongsToThatPlayer) {
    OwnCharacter(41);
    SaveParty slot;
    slot.user_character_id = 41;
    // The record returned by Create dies at the end of this statement, because the slot's link
    // does not keep it alive. The slot still knows that it was linked: it stays OtherUser and
    // answers nullptr instead of falling back to the user's own character 41.
    slot.FriendDetail = SaveFriendDetail::Create(FriendRow());
    EXPECT_EQ(slot.GetOwnner(), PartyOwner::OtherUser);
    EXPECT_EQ(slot.GetCharacter(), nullptr);
}

// Each place is compared on its own, so the ids 5, 6, 5 become 0, 6, 0 in one call.
TEST_F(SavePartyTest, OneUnsetClearsTheIdFromEverySlotHoldingIt) {
    SaveParty slot;
    slot.user_equipment_id_1 = 5;
    slot.user_equipment_id_2 = 6;
    slot.user_equipment_id_3 = 5;
    EXPECT_TRUE(slot.IsEquipping(5));
    slot.UnsetEquipment(5);
    EXPECT_EQ(slot.user_equipment_id_1, 0);
    EXPECT_EQ(slot.user_equipment_id_2, 6);
    EXPECT_EQ(slot.user_equipment_id_3, 0);
    EXPECT_FALSE(slot.IsEquipping(5));
}

// Expired event characters are looked up by the slot's character id in the user's
// EventEndCharacterList, even for a friend's slot. Both sides carry id 41 here.
TEST_F(SavePartyTest, TheExpiredEventCharacterIsTheUsersWhoeverOwnsTheSlot) {
    auto expired = std::make_shared<SaveCharacter>();
    expired->id = 41;
    SaveData::EventEndCharacterList().push_back(expired);
    const auto friendDetail = SaveFriendDetail::Create(FriendRow());
    EXPECT_EQ(friendDetail->FriendPartyList.front()->GetEventEndCharacter(), expired);
}

}  // namespace
