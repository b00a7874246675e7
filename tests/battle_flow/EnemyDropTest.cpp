// A defeated enemy's drops on the sample battle: collected at once, launched as coins, a bag and a box
// that bounce and then fly into the header's counters.

#include "BattleSceneFixture.h"

#include "battle/enemies/EnemyDrop.h"
#include "battle/flow/DropBound.h"
#include "battle/flow/MaterialPrism.h"
#include "battle/flow/TreasurePrism.h"
#include "battle/rules/BattleRandom.h"
#include "content/MasterQuestReward.h"
#include "engine/RandomSource.h"
#include "engine/Text.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using battle_flow_testing::BattleSceneTest;
using net::wire::PresentType;

// Tests call EnterBattle before Defeat, because the enemy is hung under the DamagePopupRoot of the
// loaded battle. The drops are then handled in the next step.
class EnemyDropOnTheBattle : public BattleSceneTest {
protected:
    /// Rows 31 (a bag), 32 (a box) and 33 (coins) of the stage, carried by one enemy with its own Glint
    /// drop and a drop whose row the stage lacks.
    void Defeat() {
        TemporaryData::QuestData().StageReward = {
            std::make_shared<MasterQuestReward>(31, 1, 0, PresentType::Material, 5, 1, 0, 1),
            std::make_shared<MasterQuestReward>(32, 1, 0, PresentType::Item, 6, 1, 0, 2),
            std::make_shared<MasterQuestReward>(33, 1, 0, PresentType::Item, 7, 1, 0, 3)};
        TemporaryBattleData& record = TemporaryData::BattleData();
        // Drops from the sample battle's own record would otherwise be counted along with the four
        // added here.
        record.DropItemList.clear();
        for (int32_t id : {31, 32, 33, 99}) record.DropItemList.push_back(std::make_shared<TemporaryDropItem>(id));
        engine::Object& enemy = test.Create("Enemy", Find("DamagePopupRoot"));
        // The enemy's y of -100 becomes the ground line of the coins, which a test compares.
        enemy.SetLocalPosition({-200, -100, 0});
        auto& drop = enemy.AddComponent<EnemyDrop>();
        drop.DropList = record.DropItemList;
        // The drop with id 0 goes to the enemy only, not into the battle record, so the two lists
        // differ by this entry.
        drop.DropList.push_back(std::make_shared<TemporaryDropItem>(0));
        // The copy shares the drop items, so a test can still ask whether they were collected
        // after the enemy has handled them.
        drops = drop.DropList;
    }
    // Looks at direct children only and returns plain pointers, which are good until a step
    // removes the object. A test that follows a drop over many frames keeps a Ref instead.
    std::vector<engine::Object*> Launched(const std::string& name) const {
        std::vector<engine::Object*> found;
        for (engine::Object* child : Find("DamagePopupRoot")->Children())
            if (child->Name() == name) found.push_back(child);
        return found;
    }
    // A counter that does not exist yields "missing", so a comparison with a number fails with a
    // readable text.
    std::string Counter(const char* name) const {
        engine::Object* counter = Find(("Header/BattleHeaderRightUI/" + std::string(name)).c_str());
        return counter ? counter->GetComponent<engine::Text>()->GetText() : "missing";
    }

    std::vector<std::shared_ptr<TemporaryDropItem>> drops;
};

TEST_F(EnemyDropOnTheBattle, CollectsEveryDropAndLaunchesSixCoinsABagAndABox) {
    ASSERT_NE(EnterBattle(), nullptr);
    Defeat();
    test.Step();
    // All five drops must be marked, including id 99, which has no stage row, and id 0, which is
    // not in the record.
    for (const auto& drop : drops) EXPECT_TRUE(drop->IsGet()) << drop->Id();
    const TemporaryBattleData& record = TemporaryData::BattleData();
    EXPECT_EQ(record.GetDropItemBagCount(), 1);
    EXPECT_EQ(record.GetDropItemBoxCount(), 1) << "the coin row counts in neither";
    EXPECT_EQ(record.GetBattleRewardList().size(), 3u) << "the coin row is still a reward; the unknown id is none";
    const auto coins = Launched("e31008");
    ASSERT_EQ(coins.size(), 6u);
    int left = 0;
    for (engine::Object* coin : coins) {
        auto* bound = coin->GetComponent<DropBound>();
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->MaxBoundCount, 1);
        EXPECT_TRUE(bound->IsDestroy);
        EXPECT_EQ(bound->BoundLineY(), -100);
        // Adds 1 for each coin that starts to the left; three of the six must do so, whatever
        // their exact speeds.
        left += bound->Velocity.x < 0;
    }
    EXPECT_EQ(left, 3);
    const auto bags = Launched("m01001");
    const auto boxes = Launched("m01002");
    ASSERT_EQ(bags.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(bags[0]->GetComponent<DropBound>()->IsDestroy);
    for (engine::Object* drop : {bags[0], boxes[0]})
        EXPECT_EQ(drop->GetComponent<CharacterBodyBehaviour>()->ShadowObject(), nullptr) << "bags and boxes cast no shadow";
    // Only the size is fixed; the sign of the x scale may be either, since a box can be mirrored.
    EXPECT_EQ(std::abs(boxes[0]->LocalScale().x), 1);
}

// Follows the whole path: the bounce ends, MaterialPrism takes the place of DropBound, the vacuum
// counts the pickup, and then the object leaves.
TEST_F(EnemyDropOnTheBattle, TheBagAndTheBoxFlyIntoTheirCountersAndTheCoinsGo) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_EQ(Counter("BagNum"), "0");
    Defeat();
    test.Step();
    engine::Ref<engine::Object> bag(*Launched("m01001").at(0));
    // The reference is tested first in each round, because the bag may vanish during the wait.
    ASSERT_TRUE(StepUntil([&] { return bag && bag->GetComponent<MaterialPrism>(); }, 300)) << "the bag ends its bounce";
    EXPECT_EQ(bag->GetComponent<DropBound>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Counter("BagNum") == "1" && Counter("BoxNum") == "1"; }, 300));
    EXPECT_TRUE(StepUntil([&] { return Launched("e31008").empty() && !bag; }, 300)) << "coins fade, pickups leave";
    // Another 30 frames show that neither pickup is counted a second time.
    test.Step(30);
    EXPECT_EQ(Counter("BagNum"), "1");
    EXPECT_EQ(Counter("BoxNum"), "1");
}

/// Answers the middle of every range and notes the kind and range of each draw.
class EnemyDropDrawLog final : public engine::RandomSource {
public:
    int32_t Range(int32_t min, int32_t maxExclusive) override {
        draws.push_back("int " + std::to_string(min) + "-" + std::to_string(maxExclusive));
        // For the range 0 to 100 this gives 0 + 100 / 2 = 50. Half of the width is rounded down,
        // so a range holding a single value returns that value.
        return min + (maxExclusive - min) / 2;
    }
    float Range(float min, float max) override {
        // Float draws are noted by kind alone; the test compares only the text of integer draws.
        draws.push_back("float");
        return (min + max) / 2;
    }
    std::vector<std::string> draws;
};

struct EnemyDropDrawCase {
    const char* name;
    /// Stage rows the enemy carries: 31 a bag, 32 a box, 33 coins.
    std::vector<int32_t> rows;
};

class EnemyDropDraws : public EnemyDropOnTheBattle, public testing::WithParamInterface<EnemyDropDrawCase> {};

// Both sides must be drawn even for an enemy without bags or boxes. Leaving a draw out would shift
// every later value taken from the same random source.
TEST_P(EnemyDropDraws, BeginWithBothSidesWhateverTheDrops) {
    ASSERT_NE(EnterBattle(), nullptr);
    Defeat();
    engine::Object& enemy = *Find("DamagePopupRoot/Enemy");
    auto* drop = enemy.GetComponent<EnemyDrop>();
    // Removes the id 0 drop as well, so the enemy carries exactly the rows of the case, taken from
    // the battle record.
    drop->DropList.clear();
    for (int32_t row : GetParam().rows)
        for (const auto& item : TemporaryData::BattleData().DropItemList)
            if (item->Id() == row) drop->DropList.push_back(item);
    EnemyDropDrawLog log;
    // The log is installed only now, so draws made while entering the battle are not in it. It is
    // a local object, so Reset must follow before the test ends.
    BattleRandom::Use(&log);
    test.Step();
    BattleRandom::Reset();
    // Fewer than two draws stop the test here, before the entries are read by index.
    ASSERT_GE(log.draws.size(), 2u);
    EXPECT_EQ(log.draws[0], "int 0-100") << "the boxes' side";
    EXPECT_EQ(log.draws[1], "int 0-100") << "the bags' side";
}

// The cases cover no drops, one kind without the others, and all three kinds with the coins listed
// first, so neither absence nor order may move the two side draws from the front.
INSTANTIATE_TEST_SUITE_P(Drops, EnemyDropDraws,
                         testing::Values(EnemyDropDrawCase{"Nothing", {}}, EnemyDropDrawCase{"CoinsOnly", {33}},
                                         EnemyDropDrawCase{"BagOnly", {31}}, EnemyDropDrawCase{"CoinsABoxAndABag", {33, 32, 31}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
