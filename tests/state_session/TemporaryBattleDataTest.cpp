// The quest-start parameters of the battle record.

#include "state/session/TemporaryBattleData.h"

#include "BookkeepingFixture.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TemporaryBattleDataTest : BookkeepingFixture {
    static std::shared_ptr<SaveParty> Party(int32_t id, int32_t character, int32_t stone) {
        auto party = std::make_shared<SaveParty>();
        party->id = id;
        party->party_number = 2;
        party->user_character_id = character;
        party->user_element_stone_id = stone;
        return party;
    }
};

TEST_F(TemporaryBattleDataTest, SetRequestParamKeepsTheWireFormsAndStoresTheQuestIdAtOnce) {
    TemporaryBattleData data;
    data.SetRequestParam(1002, 2, {Party(1, 77, 0), Party(2, 0, 9)}, Party(5, 88, 0), "123456789");

    EXPECT_EQ(data.QuestId(), 1002);
    EXPECT_EQ(data.m_PartyNumber, 2);
    ASSERT_EQ(data.m_UserPartyList.size(), 2u);
    EXPECT_EQ(data.m_UserPartyList[0].user_character_id, "77");
    EXPECT_EQ(data.m_UserPartyList[0].user_element_stone_id, std::nullopt);
    EXPECT_EQ(data.m_UserPartyList[1].user_element_stone_id, "9");
    ASSERT_TRUE(data.m_FriendParty.has_value());
    EXPECT_EQ(data.m_FriendParty->user_character_id, "88");
    EXPECT_EQ(data.m_FriendSearchId, "123456789");
    Restart();
    EXPECT_EQ(PlayerCaches::GetInt("CurrentQuestID"), 1002);
}

TEST_F(TemporaryBattleDataTest, SetRequestParamWithoutAFriendReplacesTheEarlierFriendAndParties) {
    TemporaryBattleData data;
    data.SetRequestParam(1002, 2, {Party(1, 77, 0), Party(2, 0, 9)}, Party(5, 88, 0), "123456789");
    data.SetRequestParam(3, 1, {Party(4, 12, 0)}, nullptr, "0");

    EXPECT_EQ(data.QuestId(), 3);
    ASSERT_EQ(data.m_UserPartyList.size(), 1u);
    EXPECT_EQ(data.m_UserPartyList[0].id, "4");
    EXPECT_FALSE(data.m_FriendParty.has_value());
    EXPECT_EQ(data.m_FriendSearchId, "0");
}

}  // namespace
