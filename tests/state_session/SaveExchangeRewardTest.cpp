// Exchange offers: their copy from the server, the limits, the period and what one exchange costs.

#include "state/session/SaveExchangeReward.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentGroupTable.h"
#include "content/MasterItem.h"
#include "net/RewardRecords.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using net::wire::PresentType;

// Checks a SaveExchangeReward in two ways: some tests build it from a wire row of texts, others
// set the fields of a default one directly. The fixture empties SaveData and MasterData around
// each test, sets the server time to 28 December 2026 and installs the equipment group table, so a
// test adds only the holdings and master rows its check reads. The count checks work on the
// offer's own fields, while the time, recipe and name checks also depend on that shared state.
DateTime At(int day, std::chrono::seconds time = 0s) {
    return DateTime{date::local_days{date::year{2026} / 12 / day}} + time;
}

// Recipe entries 1 and 4 are filled and 2 and 3 left out, so a copy that closed the gap or mixed
// up the numbered entries would show.
net::wire::ExchangeReward Row() {
    net::wire::ExchangeReward row;
    row.id = "8";
    row.exchange_id = "2";
    row.reward_type = "Item";
    row.reward_id = "50";
    row.reward_num = "3";
    row.bonus_reward_chara_id = "10001";
    row.start_at = "2026-12-01 00:00:00";
    row.end_at = "2026-12-31 00:00:00";
    row.limit_cnt_day = "1";
    row.limit_cnt_month = "5";
    // A total limit of 0 next to a total count of 9 gives the left count of -9 that a later test
    // expects.
    row.limit_cnt_total = "0";
    // This type is written as a number, while reward_type above is written as a name. The copy
    // must read both forms: "2" becomes PresentType::Material.
    row.unlock_item_type = "2";
    row.unlock_item_id = "60";
    row.unlock_quest_episode_id = "7";
    row.recipe_type_1 = "Material";
    row.recipe_id_1 = "60";
    row.recipe_num_1 = "3";
    row.recipe_type_4 = "Equipment";
    row.recipe_id_4 = "30001";
    row.recipe_num_4 = "2";
    row.exchange_cnt_day = "1";
    row.exchange_cnt_month = "2";
    row.exchange_cnt_total = "9";
    row.display_state = "New";
    return row;
}

struct SaveExchangeRewardTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        MasterData::Reset();
        // The table is reached through a global pointer, so TearDown sets it back to null and
        // later tests do not inherit it.
        SetEquipmentGroupTable(&MasterEquipmentGroupTable::Instance());
        SaveData::ServerTime() = At(28);  // the default application clock stands on it
    }
    void TearDown() override {
        SetEquipmentGroupTable(nullptr);
        MasterData::Reset();
        SaveData::Reset();
    }
    // Only the id and the group matter to these tests. A second call with the same id replaces the
    // row.
    static void AddEquipment(int32_t id, int32_t groupId) {
        MasterData::equipmentList().insert_or_assign(
            id, std::make_shared<MasterEquipment>(id, groupId, "Sword", EquipmentCategory::Weapon, Rarity::SR,
                                                  AttackType::Attack, 1, 1, 1, 1, 1, 1, 10, 5, 0, 0.0f, 0, 0, 0, 0, 0,
                                                  "", 0));
    }
    // Each call appends one more piece, also for an id already held, so holding the same id twice
    // counts as two pieces.
    static void HoldEquipment(int32_t equipmentId) {
        auto piece = std::make_shared<SaveEquipment>();
        piece->equipment_id = equipmentId;
        SaveData::EquipmentList().push_back(piece);
    }
    // A material is one entry with a number, unlike equipment, where each piece is an entry of its
    // own.
    static void HoldMaterial(int32_t materialId, int32_t number) {
        auto material = std::make_shared<SaveMaterial>();
        material->MaterialId = materialId;
        material->Number = number;
        SaveData::MaterialList().push_back(material);
    }
};

TEST_F(SaveExchangeRewardTest, CopiesEveryMemberOfTheRow) {
    const SaveExchangeReward reward(Row());
    EXPECT_EQ(reward.id, 8);
    EXPECT_EQ(reward.exchange_id, 2);
    EXPECT_EQ(reward.reward_type, PresentType::Item);
    EXPECT_EQ(reward.reward_id, 50);
    EXPECT_EQ(reward.reward_num, 3);
    EXPECT_EQ(reward.bonus_reward_chara_id, 10001);
    // The text carries no time zone and must come out as the same local midnight that At builds,
    // without a shift.
    EXPECT_EQ(reward.start_at, At(1));
    EXPECT_EQ(reward.end_at, At(31));
    EXPECT_EQ(reward.limit_cnt_day, 1);
    EXPECT_EQ(reward.limit_cnt_month, 5);
    EXPECT_EQ(reward.limit_cnt_total, 0);
    EXPECT_EQ(reward.unlock_item_type, PresentType::Material);
    EXPECT_EQ(reward.unlock_item_id, 60);
    EXPECT_EQ(reward.unlock_quest_episode_id, 7);
    EXPECT_EQ(reward.recipe_type_1, PresentType::Material);
    EXPECT_EQ(reward.recipe_id_1, 60);
    EXPECT_EQ(reward.recipe_num_1, 3);
    // Entry 2 is absent from the row and must read as id 0, the value that marks an unused entry.
    EXPECT_EQ(reward.recipe_id_2, 0);
    EXPECT_EQ(reward.recipe_type_4, PresentType::Equipment);
    EXPECT_EQ(reward.recipe_id_4, 30001);
    EXPECT_EQ(reward.recipe_num_4, 2);
    EXPECT_EQ(reward.exchange_cnt_day, 1);
    EXPECT_EQ(reward.exchange_cnt_month, 2);
    EXPECT_EQ(reward.exchange_cnt_total, 9);
    EXPECT_EQ(reward.display_state, net::wire::ExchangeDisplayStatus::New);
}

TEST_F(SaveExchangeRewardTest, TextsThatDoNotParseReadAsZeroAndTheZeroDate) {
    net::wire::ExchangeReward row = Row();
    row.reward_num = "abc";
    row.reward_type = "Gem";
    row.end_at = "soon";
    // A missing text takes the same path as one that does not parse and ends as 0.
    row.limit_cnt_day = std::nullopt;
    const SaveExchangeReward reward(row);
    EXPECT_EQ(reward.reward_num, 0);
    // The cast compares the raw number, because an unknown type name must give 0 rather than some
    // named type.
    EXPECT_EQ(static_cast<int32_t>(reward.reward_type), 0);
    EXPECT_EQ(reward.end_at, ZeroDateTime());
    EXPECT_EQ(reward.limit_cnt_day, 0);
}

// From the row: 1 - 1 = 0 for the day, 5 - 2 = 3 for the month and 0 - 9 = -9 in total. A negative
// result can therefore belong to an unlimited offer, so it must not be taken as used up.
TEST_F(SaveExchangeRewardTest, TheLeftCountsAreTheLimitsLessTheCountsWithoutClamping) {
    const SaveExchangeReward reward(Row());
    EXPECT_EQ(reward.GetLeftCountDay(), 0);
    EXPECT_EQ(reward.GetLeftCountMonth(), 3);
    EXPECT_EQ(reward.GetLeftCountTotal(), -9) << "a limit of 0";
}

// The increment does not look at the limits: the day count goes from 1 to 2 although the day limit
// is 1. Callers have to ask the conditions first.
TEST_F(SaveExchangeRewardTest, AnExchangeCountsOnceInEachPeriod) {
    SaveExchangeReward reward(Row());
    reward.IncrementExchangeCount();
    EXPECT_EQ(reward.exchange_cnt_day, 2);
    EXPECT_EQ(reward.exchange_cnt_month, 3);
    EXPECT_EQ(reward.exchange_cnt_total, 10);
}

struct LimitCase {
    int32_t limit;
    int32_t count;
    bool meets;
};

struct SaveExchangeRewardLimit : SaveExchangeRewardTest, testing::WithParamInterface<LimitCase> {};

// One limit and one count are put into all three periods, so the day, month and total checks must
// follow the same rule.
TEST_P(SaveExchangeRewardLimit, ALimitOfZeroIsNoLimitOtherwiseTheCountMustBeBelowIt) {
    SaveExchangeReward reward;
    reward.limit_cnt_day = reward.limit_cnt_month = reward.limit_cnt_total = GetParam().limit;
    reward.exchange_cnt_day = reward.exchange_cnt_month = reward.exchange_cnt_total = GetParam().count;
    EXPECT_EQ(reward.MeetsTodayExchangeCountCondition(), GetParam().meets);
    EXPECT_EQ(reward.MeetsMonthlyExchangeCountCondition(), GetParam().meets);
    EXPECT_EQ(reward.MeetsTotalExchangeCountCondition(), GetParam().meets);
}

// With a limit of 3, a count of 2 leaves one exchange and a count of 3 leaves none. The count of 4
// shows that a test for equality with the limit would not do.
INSTANTIATE_TEST_SUITE_P(Counts, SaveExchangeRewardLimit,
                         testing::Values(LimitCase{0, 0, true}, LimitCase{0, 99999, true}, LimitCase{3, 2, true},
                                         LimitCase{3, 3, false}, LimitCase{3, 4, false}));

struct TimeCase {
    DateTime endAt;
    bool meets;
};

struct SaveExchangeRewardTime : SaveExchangeRewardTest, testing::WithParamInterface<TimeCase> {};

// The start date stays at its default, so only the end is compared with the clock that the fixture
// set.
TEST_P(SaveExchangeRewardTime, MeetsTheTimeConditionUntilItsEndIncluded) {
    SaveExchangeReward reward;
    reward.end_at = GetParam().endAt;
    EXPECT_EQ(reward.MeetsTimeCondition(), GetParam().meets);
}

// An end equal to the current time still meets the condition, and one microsecond earlier no
// longer does.
INSTANTIATE_TEST_SUITE_P(Edges, SaveExchangeRewardTime,
                         testing::Values(TimeCase{At(28), true}, TimeCase{At(28) - 1us, false},
                                         TimeCase{At(29), true}));

TEST_F(SaveExchangeRewardTest, AnEntryOfIdZeroAsksForNothing) {
    SaveExchangeReward reward;
    // Entry 1 has a type and a number but no id, so its 5 items are not asked for, although none
    // are held.
    reward.recipe_type_1 = PresentType::Item;
    reward.recipe_num_1 = 5;
    reward.recipe_type_2 = PresentType::Material;
    reward.recipe_id_2 = 60;
    reward.recipe_num_2 = 3;
    HoldMaterial(60, 3);
    EXPECT_TRUE(reward.MeetsBaseItemCountCondition());
    // The stock is looked up on each call, so lowering the held number from 3 to 2 turns the
    // answer without touching the offer.
    SaveData::MaterialList().front()->Number = 2;
    EXPECT_FALSE(reward.MeetsBaseItemCountCondition());
}

TEST_F(SaveExchangeRewardTest, AnExchangeWithoutRecipeEntriesMeetsTheItemCondition) {
    EXPECT_TRUE(SaveExchangeReward().MeetsBaseItemCountCondition());
}

// The recipe names 30001 and wants 2, yet 30001 itself is never held. Pieces of 30002 count
// because they share group 7, and 30003 in group 8 does not, so the second 30002 completes the
// recipe.
TEST_F(SaveExchangeRewardTest, EquipmentCountsEveryHeldPieceOfTheNamedPiecesGroup) {
    AddEquipment(30001, 7);
    AddEquipment(30002, 7);
    AddEquipment(30003, 8);
    SaveExchangeReward reward;
    reward.recipe_type_3 = PresentType::Equipment;
    reward.recipe_id_3 = 30001;
    reward.recipe_num_3 = 2;
    HoldEquipment(30002);
    HoldEquipment(30003);
    EXPECT_FALSE(reward.MeetsBaseItemCountCondition());
    HoldEquipment(30002);
    EXPECT_TRUE(reward.MeetsBaseItemCountCondition());
}

TEST_F(SaveExchangeRewardTest, ItemsCountTheirStackAndOtherTypesCountNothing) {
    auto item = std::make_shared<SaveItem>();
    item->ItemId = 50;
    item->Number = 4;
    SaveData::ItemList().push_back(item);
    SaveExchangeReward reward;
    reward.recipe_type_1 = PresentType::Item;
    reward.recipe_id_1 = 50;
    reward.recipe_num_1 = 4;
    EXPECT_TRUE(reward.MeetsBaseItemCountCondition());
    // A character counts as 0 held, which is below the 1 asked for. As every entry must be met,
    // the satisfied item entry no longer helps.
    reward.recipe_type_2 = PresentType::Character;
    reward.recipe_id_2 = 10001;
    reward.recipe_num_2 = 1;
    EXPECT_FALSE(reward.MeetsBaseItemCountCondition());
}

// The row's reward is item 50, so the name has to come from the item table, which needs that row
// first.
TEST_F(SaveExchangeRewardTest, TheNameIsTheMasterNameOfTheReward) {
    MasterData::itemList().insert_or_assign(50, std::make_shared<MasterItem>(50, "Elixir", ItemType::Potion, ""));
    EXPECT_EQ(SaveExchangeReward(Row()).GetName(), "Elixir");
}

}  // namespace
