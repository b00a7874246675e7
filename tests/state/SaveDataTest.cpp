#include "state/SaveData.h"

#include "state/SaveLoginTermSendLog.h"
#include "state/SaveUser.h"
#include "FakeRankTable.h"

#include <gtest/gtest.h>

namespace {

struct SaveDataTest : testing::Test {
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
};

TEST_F(SaveDataTest, ClearResetsOnlyTheProfileAndTheWaitingLoginBonus) {
    const auto played = std::make_shared<SaveUser>();
    played->Rank = 20;
    SaveData::User() = played;
    SaveData::IsLoginBonus() = true;
    SaveData::AgreementFlg() = true;
    SaveData::LocalActionPoint() = 33;
    SaveData::LoginTermSendLog().Add(LoginTerm::Between12to14);
    SaveData::SetQuestPoint(5, 120);

    SaveData::Clear();
    EXPECT_NE(SaveData::User(), played);
    EXPECT_EQ(SaveData::User()->SearchId, "0");
    EXPECT_EQ(played->Rank, 20);  // holders of the old record keep seeing it
    EXPECT_FALSE(SaveData::IsLoginBonus());
    EXPECT_TRUE(SaveData::AgreementFlg());
    EXPECT_EQ(SaveData::LocalActionPoint(), 33);
    EXPECT_EQ(SaveData::LoginTermSendLog().Log().size(), 1u);
    EXPECT_EQ(SaveData::GetQuestPoint(5), 120);
}

TEST_F(SaveDataTest, QuestPointsTakeOnlyDecimalTexts) {
    EXPECT_EQ(SaveData::GetQuestPoint(3), 0);
    SaveData::SetQuestPoint(3, std::string("12x"));
    EXPECT_TRUE(SaveData::QuestPoints().empty());
    SaveData::SetQuestPoint(3, std::string("12"));
    EXPECT_EQ(SaveData::GetQuestPoint(3), 12);
    SaveData::SetQuestPoint(3, 40);
    EXPECT_EQ(SaveData::GetQuestPoint(3), 40);
}

TEST_F(SaveDataTest, MaxApIsZeroWithoutRankTableAtRankZeroOrForAnUnknownRank) {
    SaveData::User()->Rank = 2;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
    const FakeRankTable ranks({20, 25});
    EXPECT_EQ(SaveData::GetMaxAp(), 25);
    SaveData::User()->Rank = 0;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
    SaveData::User()->Rank = 9;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
}

}  // namespace
