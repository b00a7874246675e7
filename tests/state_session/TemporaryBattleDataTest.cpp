// The battle record: quest-start parameters and body, prism gauge, main and sub members, member swaps,
// a new battle's set-up and the collected drops.

#include "state/session/TemporaryBattleData.h"

#include "BattleRows.h"
#include "FriendRows.h"
#include "PartyMemberFixture.h"
#include "content/MasterQuestReward.h"
#include "net/QuestRecords.h"
#include "net/WireCodec.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using saved_records::OwnSlot;

// Checks the battle record from the quest-start request to the rewards handed out at the end.
// Request tests use a local record and read its stored wire forms or the JSON body. The other
// tests use the shared record, and those that start a battle first put parties and a friend into
// the shared session, from which Init builds the members. Several compare shared pointers and not
// values, because the same member object is meant to stand in more than one list.
std::shared_ptr<SaveParty> BattleDataParty(int32_t id, int32_t character, int32_t stone) {
    auto party = std::make_shared<SaveParty>();
    party->id = id;
    party->party_number = 2;
    party->user_character_id = character;
    party->user_element_stone_id = stone;
    return party;
}

struct TemporaryBattleDataTest : PartyMemberFixture {
    // Both references lead to shared state, so what a test puts into the session is what Init on
    // the record sees.
    TemporaryBattleData& record = TemporaryData::BattleData();
    TemporaryQuestData& session = TemporaryData::QuestData();

    /// The session's parties: one own slot per character row, and the sample friend's Fire party.
    void SelectParty(std::initializer_list<int32_t> charaIds, bool withFriend) {
        std::vector<std::shared_ptr<SaveParty>> slots;
        for (const int32_t charaId : charaIds) slots.push_back(OwnSlot(Character(charaId)));
        session.SetParties(slots);
        // Passing null clears a friend left by an earlier call, so a test can select twice.
        session.SetFriendDetail(withFriend ? SaveFriendDetail::Create(possession_rows::FriendRow()) : nullptr);
        session.SetFriendPartyAttribute(PartyAttribute::Fire);
    }
    // Keeps the order of the given list, so a test sees both who is in it and in which position.
    std::vector<int32_t> PartyIndices(const std::vector<std::shared_ptr<TemporaryBattleCharacter>>& members) const {
        std::vector<int32_t> indices;
        for (const auto& member : members) indices.push_back(member->PartyIndex());
        return indices;
    }
};

// Ids become strings in the wire form, and a stone id of 0 becomes an absent value. The quest id
// must outlive Restart although the test calls no save of its own, so SetRequestParam has to store
// it itself.
TEST_F(TemporaryBattleDataTest, SetRequestParamKeepsTheWireFormsAndStoresTheQuestIdAtOnce) {
    TemporaryBattleData data;
    data.SetRequestParam(1002, 2, {BattleDataParty(1, 77, 0), BattleDataParty(2, 0, 9)}, BattleDataParty(5, 88, 0),
                         "123456789");

    EXPECT_EQ(data.QuestId(), 1002);
    EXPECT_EQ(data.m_PartyNumber, 2);
    ASSERT_EQ(data.m_UserPartyList.size(), 2u);
    EXPECT_EQ(data.m_UserPartyList[0].user_character_id, "77");
    EXPECT_EQ(data.m_UserPartyList[0].user_element_stone_id, std::nullopt);
    EXPECT_EQ(data.m_UserPartyList[1].user_element_stone_id, "9");
    ASSERT_TRUE(data.m_FriendParty.has_value());
    EXPECT_EQ(data.m_FriendParty->user_character_id, "88");
    EXPECT_EQ(data.FriendSearchId(), "123456789");
    Restart();
    EXPECT_EQ(PlayerCaches::GetInt("CurrentQuestID"), 1002);
}

// The second call goes from two parties to one and from a friend to none, so a list that was
// appended to, or a friend left standing, would show.
TEST_F(TemporaryBattleDataTest, SetRequestParamWithoutAFriendReplacesTheEarlierFriendAndParties) {
    TemporaryBattleData data;
    data.SetRequestParam(1002, 2, {BattleDataParty(1, 77, 0), BattleDataParty(2, 0, 9)}, BattleDataParty(5, 88, 0),
                         "123456789");
    data.SetRequestParam(3, 1, {BattleDataParty(4, 12, 0)}, nullptr, "0");

    EXPECT_EQ(data.QuestId(), 3);
    ASSERT_EQ(data.m_UserPartyList.size(), 1u);
    EXPECT_EQ(data.m_UserPartyList[0].id, "4");
    EXPECT_FALSE(data.m_FriendParty.has_value());
    EXPECT_EQ(data.FriendSearchId(), "0");
}

TEST_F(TemporaryBattleDataTest, TheQuestStartBodySendsTheFriendAsObjectAndNumberOrTwoNulls) {
    TemporaryBattleData data;
    data.SetRequestParam(7, 3, {BattleDataParty(1, 77, 0)}, nullptr, "0");
    const auto alone = data.GetRequestParam();
    ASSERT_TRUE(alone.Ok()) << alone.Error();
    // Ids and the party number inside a party are strings, whereas the outer quest id and party
    // number are plain numbers. Equipment ids never set and the stone id 0 are sent as null.
    const std::string party = R"({
      "id": "1",
      "party_number": "2",
      "user_character_id": "77",
      "user_equipment_id_1": null,
      "user_equipment_id_2": null,
      "user_equipment_id_3": null,
      "user_element_stone_id": null
    })";
    // Comparing the whole text also fixes the order of the keys. With no friend, the stored search
    // id "0" goes out as null and not as 0.
    EXPECT_EQ(net::WriteRecord(*alone), R"({
  "QuestId": 7,
  "CurrentPartyNumber": 3,
  "UserPartyList": [
    )" + party + R"(
  ],
  "FriendParty": null,
  "FriendSearchId": null
})");

    data.SetRequestParam(7, 3, {}, BattleDataParty(1, 77, 0), "123456789");
    const auto helped = data.GetRequestParam();
    ASSERT_TRUE(helped.Ok()) << helped.Error();
    const std::string body = net::WriteRecord(*helped);
    // The search id is held as text but written without quotes.
    EXPECT_NE(body.find(R"("FriendSearchId": 123456789)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("FriendParty": {)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("user_character_id": "77")"), std::string::npos) << body;
}

// Because the id is written unquoted, text like this would add a second QuestId key to the body.
// SetRequestParam takes it without complaint; the error comes from GetRequestParam, so callers
// must check that result.
TEST_F(TemporaryBattleDataTest, ASearchIdThatIsNotDigitsFailsTheBody) {
    TemporaryBattleData data;
    data.SetRequestParam(7, 3, {}, BattleDataParty(1, 77, 0), "12\",\"QuestId\":9");
    const auto body = data.GetRequestParam();
    ASSERT_FALSE(body.Ok());
    EXPECT_NE(body.Error().find("not a number"), std::string::npos) << body.Error();
}

// Each full 100 gives one burst: 299.9 rounds down to 2, and adding 1 makes 300.9, which is cut to
// 300 and gives 3. Taking 120 from 100 stops at 0.
TEST_F(TemporaryBattleDataTest, ThePrismGaugeStaysBetweenZeroAndThreeHundred) {
    record.SetPrism(350);
    EXPECT_EQ(record.Prism(), 300);
    EXPECT_EQ(record.MaxPrism(), 300);
    record.SetPrism(100);
    record.SubPrism(120);
    EXPECT_EQ(record.Prism(), 0);
    record.AddPrism(299.9f);
    EXPECT_EQ(record.PrismBurstStock(), 2);
    record.AddPrism(1);
    EXPECT_EQ(record.PrismBurstStock(), 3);
    record.ClearPrism();
    EXPECT_EQ(record.PrismBurstStock(), 0);
}

// Expected party indices for a party of three or four own slots, with the friend added in either
// case.
struct BattleDataPartyCase {
    bool fourOwn;
    std::vector<int32_t> mainIndices;
    std::vector<int32_t> subIndices;
};

class TemporaryBattleDataParty : public TemporaryBattleDataTest,
                                 public testing::WithParamInterface<BattleDataPartyCase> {};

TEST_P(TemporaryBattleDataParty, TheFriendFollowsTheOwnMembersAndIsASubMember) {
    // The fourth slot repeats the Fire character row, so only the party index tells the first and
    // the last own member apart.
    if (GetParam().fourOwn) SelectParty({Fire, Water, Wind, Fire}, true);
    else SelectParty({Fire, Water, Wind}, true);
    ASSERT_TRUE(record.Init(false).Ok());

    EXPECT_EQ(PartyIndices(record.MainMember()), GetParam().mainIndices);
    EXPECT_EQ(PartyIndices(record.SubMember()), GetParam().subIndices);
    EXPECT_TRUE(record.SubMember().back()->IsFriendCharacter());
    // The same object must be in both lists, so that damage or a buff on the friend is seen
    // through either one.
    EXPECT_EQ(record.SubMember().back(), record.friendCharacterList.front());
    EXPECT_EQ(record.parties, session.SelectedParties());
}

// Three own members take 0 to 2 and the friend gets 3. With four, the last own member is 3,
// already a sub member, and the friend moves on to 4.
INSTANTIATE_TEST_SUITE_P(Parties, TemporaryBattleDataParty,
                         testing::Values(BattleDataPartyCase{false, {0, 1, 2}, {3}},
                                         BattleDataPartyCase{true, {0, 1, 2}, {3, 4}}));

TEST_F(TemporaryBattleDataTest, ASwitchMovesTheRecordsWithTheirPartyIndices) {
    SelectParty({Fire, Water, Wind, Fire}, true);
    ASSERT_TRUE(record.Init(false).Ok());
    // Copies of the pointers are taken before the switch, since positions 0 and 3 hold other
    // members afterwards.
    const auto first = record.CharacterList()[0];
    const auto sub = record.CharacterList()[3];

    record.SwitchMember(0, 3);
    EXPECT_EQ(record.MainMember().front(), sub);
    EXPECT_EQ(record.SubMember().front(), first);
    // PartyIndex travels with the member and still says 3, while GetIndexInParty gives the present
    // position, 0. Code that needs the place on the field must not use the former.
    EXPECT_EQ(sub->PartyIndex(), 3);
    EXPECT_EQ(first->PartyIndex(), 0);
    EXPECT_EQ(sub->GetIndexInParty(), 0);

    // Four own members and the friend fill positions 0 to 4, so 5 is out of range and the call
    // changes nothing.
    record.SwitchMember(0, 5);
    EXPECT_EQ(record.MainMember().front(), sub);
}

TEST_F(TemporaryBattleDataTest, InitStartsTheBattleAfreshAndKeepsTheResponsesLists) {
    SelectParty({Fire}, false);
    record.m_QuestId = 1;
    // Ids in descending order show that the drops follow this list and are not sorted.
    record.QuestRewardIdList() = {"2", "1"};
    record.GimmickIdList = {"5"};
    // The continue count, the gimmick ids and the reward ids must outlast Init; the values set
    // from here on that belong to a single battle must not.
    record.UseContinueCount = 2;
    record.SetPrism(150);
    record.UseFormationCnt = 4;
    record.KilledBossMasterIds = {9};
    record.SetIsBattleStart(true);
    record.FormationBuffInfoList().push_back({});
    record.m_Waves.push_back({});
    record.MonsterList().push_back(nullptr);
    ASSERT_TRUE(record.Init(false).Ok());

    ASSERT_EQ(record.DropItemList.size(), 2u);
    EXPECT_EQ(record.DropItemList[0]->Id(), 2);
    EXPECT_EQ(record.DropItemList[0]->RewardGroupNo(), 1);
    EXPECT_EQ(record.DropItemList[1]->Id(), 1);
    // Init loads all three reward rows of quest 1, though just two of them are dropped.
    EXPECT_EQ(session.StageReward.size(), 3u) << "the sample quest's reward rows";
    EXPECT_EQ(record.Prism(), 0);
    EXPECT_EQ(record.UseFormationCnt, 0);
    EXPECT_TRUE(record.KilledBossMasterIds.empty());
    EXPECT_FALSE(record.IsBattleStart());
    EXPECT_TRUE(record.FormationBuffInfoList().empty());
    EXPECT_TRUE(record.m_Waves.empty());
    EXPECT_TRUE(record.MonsterList().empty());
    EXPECT_EQ(record.UseContinueCount, 2);
    EXPECT_EQ(record.GimmickIdList, std::vector<std::string>{"5"});
    // Continues are cleared by this separate call, so starting the battle again does not lose the
    // count.
    record.QuestContinueCountClear();
    EXPECT_EQ(record.UseContinueCount, 0);
}

TEST_F(TemporaryBattleDataTest, ARetryAfterAResumeResetsAndReusesTheStoredFriend) {
    SelectParty({Fire, Water, Wind}, true);
    ASSERT_TRUE(record.Init(false).Ok());
    // One hit point and a running buff leave traces that the retry has to remove.
    record.friendCharacterList.front()->hp = 1;
    record.friendCharacterList.front()->BuffList().push_back(battle_rows::Timed(EffectType::ATK_UP, 0.2f));
    auto restored = BattleRecordJson::Read(BattleRecordJson::Write(record));
    ASSERT_TRUE(restored.Ok()) << restored.Error();
    TemporaryData::SetBattleData(std::move(*restored));
    // With neither friend nor parties in the session, Init(true) can rebuild the members only from
    // what the record itself brought back.
    session.SetFriendDetail(nullptr);  // a fresh session after the restart
    session.SetParties({});

    TemporaryBattleData& resumed = TemporaryData::BattleData();
    ASSERT_TRUE(resumed.Init(true).Ok());
    ASSERT_EQ(resumed.CharacterList().size(), 4u);
    const auto& reused = resumed.CharacterList().back();
    // The stored friend is put back among the members as the same object, not as a copy.
    EXPECT_EQ(reused, resumed.friendCharacterList.front());
    EXPECT_TRUE(reused->IsFriendCharacter());
    // The hit point of 1 came through the backup, so full health here is the work of Init.
    EXPECT_EQ(reused->Hp(), reused->BaseMaxHp());
    EXPECT_TRUE(reused->BuffList().empty());
    EXPECT_EQ(PartyIndices(resumed.CharacterList()), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(resumed.CharacterList()[1]->MasterCharaId(), Water);
}

TEST_F(TemporaryBattleDataTest, AFailedInitLeavesTheRecordAsItWas) {
    SelectParty({Fire}, false);
    ASSERT_TRUE(record.Init(false).Ok());
    record.SetPrism(120);
    // These are copies of the pointer lists; comparing them later also catches members that were
    // rebuilt with equal values.
    const auto members = record.CharacterList();
    const auto parties = record.parties;
    const auto drops = record.DropItemList;

    SelectParty({Water, Wind}, true);
    // The first id is good and the second is not, so a drop list filled while parsing would be
    // left half changed. "2x" must be refused as a whole and not read as 2.
    record.QuestRewardIdList() = {"1", "2x"};
    const auto badId = record.Init(false);
    ASSERT_FALSE(badId.Ok());
    EXPECT_NE(badId.Error().find("'2x'"), std::string::npos) << badId.Error();

    // With valid reward ids again, the second failure can come only from the friend's party.
    record.QuestRewardIdList() = {"1"};
    session.SetFriendPartyAttribute(PartyAttribute::Water);  // the friend has no such party
    EXPECT_FALSE(record.Init(false).Ok());

    EXPECT_EQ(record.CharacterList(), members);
    EXPECT_EQ(record.parties, parties);
    EXPECT_EQ(record.DropItemList, drops);
    // The one Init that succeeded had no friend, so the friend selected since then must not have
    // slipped in.
    EXPECT_TRUE(record.friendCharacterList.empty());
    EXPECT_EQ(record.Prism(), 120);
}

// Works on hand-made reward rows without Init. A drop counts only if it was picked up and its id
// has a row.
TEST_F(TemporaryBattleDataTest, TheHeaderCountsAndTheRewardListTakeTheGotDropsWithRows) {
    using net::wire::PresentType;
    session.StageReward = {std::make_shared<MasterQuestReward>(11, 1, 0, PresentType::Material, 1, 2, 0, 1),
                           std::make_shared<MasterQuestReward>(12, 1, 0, PresentType::Equipment, 30001, 1, 0, 2),
                           std::make_shared<MasterQuestReward>(13, 1, 0, PresentType::Material, 2, 1, 0, 1)};
    for (const int32_t id : {0, 11, 12, 13, 11}) record.DropItemList.push_back(std::make_shared<TemporaryDropItem>(id));
    // Positions, not ids: the drop with id 0 is picked up but has no row, and the one with id 13
    // has a row but is left lying.
    for (const std::size_t got : {0u, 1u, 2u, 4u}) record.DropItemList[got]->SetIsGet(true);

    // Both drops of row 11 count for the bag and the equipment of row 12 for the box.
    EXPECT_EQ(record.GetDropItemBagCount(), 2);
    EXPECT_EQ(record.GetDropItemBoxCount(), 1);
    const auto rewards = record.GetBattleRewardList();
    // Four drops were picked up and the one without a row falls out. The rest keep the order of
    // the drops, and row 11 appears twice because repeated drops are not merged.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0], session.StageReward[0]);
    EXPECT_EQ(rewards[1], session.StageReward[1]);
    EXPECT_EQ(rewards[2], session.StageReward[0]);
}

}  // namespace
