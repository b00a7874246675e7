// Friend records: the follow flags, the leader's possessions and the worn title.

#include "state/possession/SaveFriendDetail.h"

#include "FriendRows.h"
#include "state/SaveChallenge.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "support/CaseNames.h"

#include <stdexcept>

namespace {

using namespace possession_rows;

// The fixture puts a master character, stone and equipment row in place before each test builds
// friend records from FriendRow(). SaveFriendDetail::Create looks the sent ids up in the master
// tables and leaves out a character or piece it can't find there, so without these rows the
// friend's lists would come out empty. The rows go in after the base SetUp has run.
struct SaveFriendDetailTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        AddChara();
        AddStone();
        AddEquipment();
    }
};

// One wire text with the relation and the three answers expected from it. The mutual column is
// true as soon as either direction is set: "1" gives follow without follower, yet
// IsMutualFollowUser still answers true. Only LOGICAL_DELETE turns it off.
struct FriendStatusCase {
    const char* what;
    const char* text;
    FriendStatus status;
    bool follow;
    bool follower;
    bool mutual;
};

struct SaveFriendDetailStatus : SaveFriendDetailTest, testing::WithParamInterface<FriendStatusCase> {};

TEST_P(SaveFriendDetailStatus, ReadsTheRelationFromANumberOrAName) {
    const auto& c = GetParam();
    const auto record = SaveFriendDetail::Create(FriendRow(c.text));
    EXPECT_EQ(record->FriendStatus, c.status);
    EXPECT_EQ(record->IsFollowUser(), c.follow);
    EXPECT_EQ(record->IsFollowerUser(), c.follower);
    EXPECT_EQ(record->IsMutualFollowUser(), c.mutual);
}

// Digits and enum names lead to the same values. A text that is neither, such as "friends" or an
// empty one, is no error: it reads as LOGICAL_DELETE, the state with no relation.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveFriendDetailStatus,
    testing::Values(FriendStatusCase{"Number3", "3", FriendStatus::MUTUAL_FOLLOW, true, true, true},
                    FriendStatusCase{"MutualName", "MUTUAL_FOLLOW", FriendStatus::MUTUAL_FOLLOW, true, true, true},
                    FriendStatusCase{"Number1", "1", FriendStatus::FIRST_TO_SECOND, true, false, true},
                    FriendStatusCase{"FollowerName", "SECOND_TO_FIRST", FriendStatus::SECOND_TO_FIRST, false, true, true},
                    FriendStatusCase{"Empty", "", FriendStatus::LOGICAL_DELETE, false, false, false},
                    FriendStatusCase{"NoName", "friends", FriendStatus::LOGICAL_DELETE, false, false, false}),
    testing_support::NameFromWhat{});

// The status works as two bits, 1 for following and 2 for being followed. Starting from 2, Follow
// adds 1 and gives 3 (mutual), Unfollower removes 2 and leaves 1, and Unfollow removes the last
// bit.
TEST_F(SaveFriendDetailTest, FollowAndUnfollowMoveOneBitEach) {
    const auto record = SaveFriendDetail::Create(FriendRow("2"));
    record->Follow();
    EXPECT_EQ(record->FriendStatus, FriendStatus::MUTUAL_FOLLOW);
    record->Unfollower();
    EXPECT_EQ(record->FriendStatus, FriendStatus::FIRST_TO_SECOND);
    record->Unfollow();
    EXPECT_EQ(record->FriendStatus, FriendStatus::LOGICAL_DELETE);
}

TEST_F(SaveFriendDetailTest, TheLeaderResolvesInThePlayersOwnLists) {
    auto mine = std::make_shared<SaveCharacter>();
    // The friend's leader character carries id 41 as well. The clash is wanted: a lookup in the
    // user's own list would return this record instead of the one the friend sent.
    mine->id = 41;
    SaveData::CharacterList().push_back(mine);
    const auto record = SaveFriendDetail::Create(FriendRow());
    EXPECT_EQ(record->FriendMaster->SearchId, "123456");
    EXPECT_EQ(record->GetLeaderCharacter(PartyAttribute::Fire), record->FriendCharacterList.front());
    EXPECT_EQ(record->GetLeaderElementStone(PartyAttribute::Fire), record->FriendElementStoneList.front());
    EXPECT_EQ(record->GetLeaderEquipment1(PartyAttribute::Fire), nullptr);
    EXPECT_EQ(record->GetLeaderEquipment2(PartyAttribute::Fire), record->FriendEquipmentList.front());
    // The slots made by Create link back to the friend record, and that link makes the owner
    // OtherUser.
    EXPECT_EQ(record->FriendPartyList.front()->GetOwnner(), PartyOwner::OtherUser);
}

TEST_F(SaveFriendDetailTest, ALeaderCharacterNotAmongTheSentOnesIsNone) {
    auto row = FriendRow();
    // No sent character has id 99, so the lookup ends in nullptr while the record itself is still
    // built.
    row.FriendParty.front().user_character_id = "99";
    const auto record = SaveFriendDetail::Create(row);
    EXPECT_EQ(record->GetLeaderCharacter(PartyAttribute::Fire), nullptr);
}

TEST_F(SaveFriendDetailTest, ACharacterOrPieceTheTablesLackIsLeftOutAndItsSlotFindsNone) {
    auto row = FriendRow();
    row.FriendCharacterList.front().chara_id = "99999";
    row.FriendEquipmentList.front().equipment_id = "99999";
    const auto record = SaveFriendDetail::Create(row);
    EXPECT_TRUE(record->FriendCharacterList.empty());
    EXPECT_TRUE(record->FriendEquipmentList.empty());
    // The leader getters also answer nullptr when the party slot is missing. This check shows that
    // the slot is there and that only its character and piece failed to resolve.
    ASSERT_NE(record->GetParty(PartyAttribute::Fire), nullptr);
    EXPECT_EQ(record->GetLeaderCharacter(PartyAttribute::Fire), nullptr);
    EXPECT_EQ(record->GetLeaderEquipment2(PartyAttribute::Fire), nullptr);
    EXPECT_EQ(record->GetLeaderElementStone(PartyAttribute::Fire), record->FriendElementStoneList.front());
}

// The leader getters find their slot by party attribute first, so an attribute without a slot must
// end in nullptr there too.
TEST_F(SaveFriendDetailTest, APartyNumberWithoutASlotAnswersNone) {
    const auto record = SaveFriendDetail::Create(FriendRow());
    EXPECT_EQ(record->GetParty(PartyAttribute::Wind), nullptr);
    EXPECT_EQ(record->GetLeaderCharacter(PartyAttribute::Wind), nullptr);
    EXPECT_EQ(record->GetLeaderEquipment3(PartyAttribute::Wind), nullptr);
}

TEST_F(SaveFriendDetailTest, TheTitleIsTakenOnlyWhenItHasAnId) {
    auto row = FriendRow();
    // The sample row has no title id, which gives a null Challenge and not a record with id 0.
    EXPECT_EQ(SaveFriendDetail::Create(row)->Challenge, nullptr);
    row.Challenge.id = "8";
    const auto record = SaveFriendDetail::Create(row);
    ASSERT_NE(record->Challenge, nullptr);
    EXPECT_EQ(record->Challenge->id, 8);
}

// A row may only be applied to a record that a shared_ptr owns. The refusal comes before any
// member is written: relation "1" would otherwise show up as FIRST_TO_SECOND, and the party list
// would have slots.
TEST_F(SaveFriendDetailTest, ARecordNobodySharesRefusesARowAndStaysEmpty) {
    SaveFriendDetail unshared;
    EXPECT_THROW(unshared.ApplyServerResponseParam(FriendRow("1")), std::logic_error);
    EXPECT_TRUE(unshared.FriendPartyList.empty());
    EXPECT_EQ(unshared.FriendStatus, FriendStatus::LOGICAL_DELETE);
}

}  // namespace
