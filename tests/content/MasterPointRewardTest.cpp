// Event point rewards: the items of a threshold and the threshold of an item.

#include "content/MasterPointReward.h"

#include "content/MasterData.h"
#include "content/MasterPointRewardItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

std::shared_ptr<const MasterPointReward> Threshold(int32_t id, int32_t group) {
    return std::make_shared<const MasterPointReward>(id, 1, group, 1, id * 100);
}
std::shared_ptr<const MasterPointRewardItem> Item(int32_t id, int32_t group) {
    return std::make_shared<const MasterPointRewardItem>(id, group, net::wire::PresentType::Item, 3, 10);
}

struct MasterPointRewardTest : testing::Test {
    void SetUp() override {
        MasterData::Reset();
        MasterData::pointReward() = {Threshold(1, 1), Threshold(2, 2), Threshold(3, 2), Threshold(4, 4)};
        MasterData::pointRewardItem() = {Item(1, 1), Item(2, 2), Item(3, 1), Item(4, 3)};
    }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterPointRewardTest, GetRewardsGivesTheItemsOfItsGroupInTableOrder) {
    std::vector<int32_t> ids;
    for (const auto& item : Threshold(1, 1)->GetRewards()) ids.push_back(item->id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(MasterData::pointReward()[3]->GetRewards().empty());
}

TEST_F(MasterPointRewardTest, AnItemBelongsToTheOneThresholdOfItsGroup) {
    EXPECT_EQ(MasterData::pointRewardItem()[0]->MasterPointReward().id(), 1);
    EXPECT_THROW((void)MasterData::pointRewardItem()[1]->MasterPointReward(), std::runtime_error) << "shared group";
    EXPECT_THROW((void)MasterData::pointRewardItem()[3]->MasterPointReward(), std::runtime_error) << "no threshold";
}

}  // namespace
