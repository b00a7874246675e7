// Guest users as the master-data load builds them from the sample master set.

#include "state/possession/SaveGuestUser.h"

#include "MasterSetFixture.h"
#include "content/MasterDerivedState.h"
#include "content/MasterGuestUser.h"
#include "state/SaveEquipment.h"
#include "state/SeamRegistration.h"
#include "state/possession/PossessionAnswers.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "state/progress/MasterDerivedSaveData.h"

namespace {

// Builds guests through the real master-data load. Both registrations must be in place before
// LoadSample runs, because the load creates the derived save data through the first and needs the
// possession records of the second for the guests.
struct SaveGuestUserTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        MasterDerivedSaveData::Register();
        PossessionAnswers::Register();
    }
    // The registrations are shared by the whole process, so they are cleared here to keep later
    // suites from loading with them.
    void TearDown() override {
        SetQuestProgressPossessions(nullptr);
        SeamRegistration<MasterDerivedState>::Set(nullptr);
        MasterSetFixture::TearDown();
    }
    // ASSERT_TRUE works only in a function returning void, and a failure leaves this helper, not
    // the test that called it.
    void LoadSample() {
        InstallSampleSet();
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

TEST_F(SaveGuestUserTest, TheSampleSetBuildsOneGuestPerRowWithItsPossessions) {
    LoadSample();
    const auto& guests = SaveData::GuestUserList();
    ASSERT_EQ(guests.size(), MasterData::guestUser().size());
    // The list is keyed by guest id. The check stops the test before at(2) could throw on a
    // missing key.
    ASSERT_TRUE(guests.contains(2));
    const auto& guest = *guests.at(2);
    EXPECT_EQ(guest.master->group_id(), 2);
    EXPECT_EQ(guest.character->chara_id, 10002);
    // A guest's character is made from master data and is no saved record of the user, hence id 0.
    EXPECT_EQ(guest.character->id, 0);
    EXPECT_EQ(guest.character->lv, 20);
    EXPECT_EQ(guest.character->hp, 738);
    EXPECT_FLOAT_EQ(guest.character->critical_prob, 0.0f);
    ASSERT_NE(guest.element_stone, nullptr);
    EXPECT_EQ(guest.element_stone->skill_level, 3);
    EXPECT_EQ(guest.element_stone->skill_passive1, 2102);
    EXPECT_EQ(guest.element_stone->skill_passive2, 0);
    ASSERT_NE(guest.equipment1, nullptr);
    EXPECT_EQ(guest.equipment1->level, 10);
    EXPECT_EQ(guest.equipment1->combine_cnt, 1);
    EXPECT_EQ(guest.equipment1->attack, 57);
    ASSERT_NE(guest.equipment2, nullptr);
    EXPECT_EQ(guest.equipment2->equipment_id, 30002);
    EXPECT_EQ(guest.equipment3, nullptr);
    EXPECT_EQ(guest.party->GetOwnner(), PartyOwner::Guest);
    EXPECT_EQ(guest.party->GetCharacter(), guest.character);
    // The slot keeps id 0 and still answers with the guest's character above, so it resolves
    // through its guest link and not through ids.
    EXPECT_EQ(guest.party->user_character_id, 0);
}

TEST_F(SaveGuestUserTest, TheQuestRulesReadTheGuestsGroupAndTheOwnedCharacters) {
    LoadSample();
    const auto& possessions = GetQuestProgressPossessions();
    EXPECT_EQ(possessions.GuestUserGroupId(*SaveData::GuestUserList().at(1)), 1);
    // A guest without a master row has no group, which is told apart from any group number by
    // nullopt.
    EXPECT_EQ(possessions.GuestUserGroupId(SaveGuestUser{}), std::nullopt);
    // Guest 1 brings character 10001 along, as the entry at the end shows, but a guest's character
    // does not count as owned.
    EXPECT_EQ(possessions.FindOwnedCharacter(10001), std::nullopt);
    auto owned = std::make_shared<SaveCharacter>();
    // Fills the record from the master row at level 1; the id is given separately so that the
    // answer can be traced to this very record.
    owned->ApplyNotPossessionCharaParam(10001);
    owned->id = 77;
    SaveData::CharacterList().push_back(owned);
    const auto found = possessions.FindOwnedCharacter(10001);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, 77);
    EXPECT_EQ(found->lv, 1);
    const auto entry = possessions.ReadPartyEntry(*SaveData::GuestUserList().at(1)->party);
    EXPECT_FALSE(entry.isFriend);
    EXPECT_EQ(entry.charaId, 10001);
}

TEST_F(SaveGuestUserTest, WithoutThePossessionRecordsTheLoadBuildsNoGuest) {
    // Undoes one registration from SetUp before the load. LoadSample still demands success, so
    // missing possession records mean no guests, not a failed load.
    SetQuestProgressPossessions(nullptr);
    LoadSample();
    EXPECT_TRUE(SaveData::GuestUserList().empty());
}

}  // namespace
