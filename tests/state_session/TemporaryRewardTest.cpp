// Reward records: how each kind of reward row is taken into the mirror, and what the record tells.

#include "state/session/TemporaryReward.h"

#include "PossessionRows.h"
#include "RewardRows.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Log.h"
#include "state/SaveEquipment.h"
#include "state/SaveGem.h"
#include "state/SaveMaterial.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SavePresent.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace possession_rows;
using namespace reward_rows;
using Result = RewardReceiveResult;

// Builds reward rows as the server would send them, makes a TemporaryReward from each and checks
// both what the record tells and what its construction did. Construction is the step with effects:
// it takes the possession records a row carries into the SaveData mirror and settles the receive
// result. Anything already held must therefore be in the mirror before the reward is made. The
// fixture supplies a master row for each kind of reward and collects gem balance writes and log
// lines for the tests to compare.
constexpr int32_t ItemId = 5;
constexpr int32_t MaterialId = 40001;

struct TemporaryRewardTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        AddChara();
        AddStone();
        AddEquipment();
        MasterData::itemList().insert_or_assign(ItemId, std::make_shared<MasterItem>(ItemId, "Key", ItemType::Key, ""));
        MasterData::materialList().insert_or_assign(
            MaterialId, std::make_shared<MasterMaterial>(MaterialId, "Ore", Rarity::SR, ""));
        // The sink captures the fixture, so TearDown removes it before the fixture is destroyed; a
        // later log line would otherwise write into a dead string.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    void TearDown() override {
        engine::SetLogSink({});
        PossessionTest::TearDown();
    }
    // Collects the free balances that are set, so an empty list means that the balance was left
    // alone.
    RecordingGemBalance gems;
    std::string logged;
};

// One row of the receive table. The expected values describe the state right after the reward was
// constructed.
struct ReceiveCase {
    const char* name;
    // A function and not a finished row, because the table's values are made when the tests are
    // registered, before any SetUp has run; the row is built inside the test body.
    std::function<net::wire::Reward()> row;
    Result result;
    bool overflow;
    size_t presents;  // in the not-received list afterwards
    // The balances in the order they were set; empty when there must be no write.
    std::vector<int32_t> freeGemsSet;
};

class ReceiveResults : public TemporaryRewardTest, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(ReceiveResults, FollowTheRewardTypeAndTheRecordsOfTheRow) {
    // Held before the reward is constructed, since the row's item record then replaces this count.
    // From 99997, a reward of 5 would make 100002, above the 99999 in the row, and overflows; a
    // reward of 2 makes exactly 99999 and does not.
    HoldItem(ItemId, 99997);
    const TemporaryReward reward(GetParam().row());
    EXPECT_EQ(reward.ReceiveResult(), GetParam().result);
    EXPECT_EQ(reward.IsOverflow(), GetParam().overflow);
    // Shows that a present carried by the row is entered in the list once, and that rows without
    // one add nothing.
    EXPECT_EQ(SaveData::NotReceivedPresentList().size(), GetParam().presents);
    EXPECT_EQ(gems.freeGemsSet, GetParam().freeGemsSet);
}

// The type text is read as a number or as a name: "1" and "Item" are the same type, as are "5" and
// "ElementStone". The gem case expects the balance 350 from the row's summary, not an addition of
// the 50 rewarded. An item sent as a present shares the result AddGemAsPresent. Awakening items
// given for a duplicate go through the same overflow check: 99997 plus 1 fits, 99997 plus 3 is
// 100000 and overflows.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiveResults,
    testing::Values(
        ReceiveCase{"capped_item_overflows",
                    [] { auto row = Reward("1", ItemId, 5); row.UserItem = Item(9, ItemId, 99999); return row; },
                    Result::AddPossessionItem, true, 0, {}},
        ReceiveCase{"number_beyond_32_bits_above_the_holding_overflows",
                    [] {
                        // 99997 plus 2147483647 does not fit into 32 bits. A sum in int32_t could
                        // wrap to a negative number and miss the overflow, so the addition has to
                        // be done in a wider type.
                        auto row = Reward("1", ItemId, std::numeric_limits<int32_t>::max());
                        row.UserItem = Item(9, ItemId, 99999);
                        return row;
                    },
                    Result::AddPossessionItem, true, 0, {}},
        ReceiveCase{"item_within_the_cap",
                    [] { auto row = Reward("Item", ItemId, 2); row.UserItem = Item(9, ItemId, 99999); return row; },
                    Result::AddPossessionItem, false, 0, {}},
        ReceiveCase{"gem_sets_the_free_balance",
                    [] { auto row = Reward("1", 2, 50); row.UserVirtualMoneySummary = Gems(350); return row; },
                    Result::AddPossessionGem, false, 0, {350}},
        ReceiveCase{"gem_as_present_leaves_the_balance",
                    [] {
                        // The row carries both a balance and a present. The present decides: the
                        // result is AddGemAsPresent and the 350 is not written.
                        auto row = Reward("1", 2, 50);
                        row.UserVirtualMoneySummary = Gems(350);
                        row.UserPresent = Present(70, "1", 2, 50);
                        return row;
                    },
                    Result::AddGemAsPresent, false, 1, {}},
        ReceiveCase{"item_as_present_stands_once",
                    [] { auto row = Reward("1", ItemId, 1); row.UserPresent = Present(71, "1", ItemId, 1); return row; },
                    Result::AddGemAsPresent, false, 1, {}},
        ReceiveCase{"material",
                    [] { auto row = Reward("2", MaterialId, 3); row.UserMaterial = Material(4, MaterialId, 3); return row; },
                    Result::AddPossessionMaterial, false, 0, {}},
        ReceiveCase{"one_equipment",
                    [] { auto row = Reward("3", EquipmentId, 1); row.UserEquipment = Equipment(8, EquipmentId); return row; },
                    Result::AddPossessionEquipment, false, 0, {}},
        ReceiveCase{"three_equipment_held",
                    [] {
                        // For an amount above one the list is read. Two records for an amount of
                        // three still count as received into possession.
                        auto row = Reward("3", EquipmentId, 3);
                        row.UserEquipmentList = {Equipment(8, EquipmentId), Equipment(9, EquipmentId)};
                        return row;
                    },
                    Result::AddPossessionEquipment, false, 0, {}},
        ReceiveCase{"three_equipment_as_present",
                    [] {
                        // The list stays empty here, so the present decides the result despite the
                        // single equipment record.
                        auto row = Reward("3", EquipmentId, 3);
                        row.UserEquipment = Equipment(8, EquipmentId);  // only the list counts for three
                        row.UserPresent = Present(72, "3", EquipmentId, 3);
                        return row;
                    },
                    Result::AddEquipmentAsPresent, false, 1, {}},
        ReceiveCase{"character",
                    [] { auto row = Reward("4", CharaId, 1); row.UserCharacter = Character(3, CharaId); return row; },
                    Result::AddPossessionCharacter, false, 0, {}},
        ReceiveCase{"duplicate_character_gives_awakening_items",
                    [] { auto row = Reward("4", CharaId, 1); row.UserItem = Item(9, ItemId, 99998); return row; },
                    Result::AddPossessionAwakeningItemInsteadOfCharacter, false, 0, {}},
        ReceiveCase{"element_stone",
                    [] { auto row = Reward("5", StoneId, 1); row.UserElementStone = Stone(6, StoneId); return row; },
                    Result::AddPossessionElementStone, false, 0, {}},
        ReceiveCase{"duplicate_element_stone_gives_awakening_items",
                    [] { auto row = Reward("ElementStone", StoneId, 3); row.UserItem = Item(9, ItemId, 99999); return row; },
                    Result::AddPossessionAwakeningItemInsteadOfElementStone, true, 0, {}},
        ReceiveCase{"unparsable_type",
                    [] { auto row = Reward("Weapon", ItemId, 1); row.UserItem = Item(9, ItemId, 1); return row; },
                    Result::Nothing, false, 0, {}}),
    [](const testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.name); });

TEST_F(TemporaryRewardTest, TheCarriedRecordsReachTheMirror) {
    auto row = Reward("3", EquipmentId, 3);
    row.UserEquipmentList = {Equipment(8, EquipmentId), Equipment(9, EquipmentId)};
    const TemporaryReward equipment(row);
    // Ends the test if the list is short, because the next lines index it.
    ASSERT_EQ(SaveData::EquipmentList().size(), 2u);
    // Compares the pointers: the mirror and the reward share one equipment object, not two equal
    // ones.
    EXPECT_EQ(SaveData::EquipmentList()[0], equipment.EquipmentList()[0]);
    EXPECT_EQ(SaveData::EquipmentList()[1]->id, 9);

    // A character reward without a character record but with an item record is the duplicate case:
    // the item count becomes the 12 of the record, and no character is added.
    auto duplicate = Reward("4", CharaId, 1);
    duplicate.UserItem = Item(9, ItemId, 12);
    const TemporaryReward awakening(duplicate);
    EXPECT_EQ(SaveData::GetItemCount(ItemId), 12);
    EXPECT_TRUE(SaveData::CharacterList().empty());
}

TEST_F(TemporaryRewardTest, AnUnparsableTypeAppliesNothingHasRarityOneAndNoName) {
    auto row = Reward("Weapon", ItemId, 1);
    // A valid item record is carried on purpose, so that the empty item list below proves it was
    // passed over because of the type.
    row.UserItem = Item(9, ItemId, 1);
    const TemporaryReward reward(row);
    // A type text that cannot be read becomes the value 0.
    EXPECT_EQ(static_cast<int32_t>(reward.RewardType()), 0);
    EXPECT_TRUE(SaveData::ItemList().empty());
    EXPECT_EQ(reward.Rarity(), 1);
    EXPECT_EQ(reward.GetName(), "");
}

TEST_F(TemporaryRewardTest, RarityAndNameComeFromTheMasterRowOfTheType) {
    // These rows carry no possession records: rarity is looked up from type and id alone.
    EXPECT_EQ(TemporaryReward(Reward("4", CharaId, 1)).Rarity(), static_cast<int32_t>(Rarity::UR));
    EXPECT_EQ(TemporaryReward(Reward("2", MaterialId, 1)).Rarity(), static_cast<int32_t>(Rarity::SR));
    // The item's master row is made without a rarity, so 1 is the answer for items.
    EXPECT_EQ(TemporaryReward(Reward("1", ItemId, 1)).Rarity(), 1);
    EXPECT_EQ(TemporaryReward::GetNameFromTypeAndId(net::wire::PresentType::Character, CharaId), "Aria");
    EXPECT_EQ(TemporaryReward::GetNameFromTypeAndId(net::wire::PresentType::ElementStone, StoneId), "Stone");
    EXPECT_EQ(TemporaryReward::GetNameFromTypeAndId(net::wire::PresentType::Equipment, EquipmentId), "Sword");
    EXPECT_EQ(TemporaryReward::GetNameFromTypeAndId(net::wire::PresentType::Item, ItemId), "Key");
    EXPECT_EQ(TemporaryReward::GetNameFromTypeAndId(net::wire::PresentType::Material, MaterialId), "Ore");
}

TEST_F(TemporaryRewardTest, AnIdTheMasterTableLacksGivesRarityOneAndTheEmptyNameAndIsLogged) {
    const TemporaryReward reward(Reward("4", 99999, 1));
    EXPECT_EQ(reward.Rarity(), 1);
    EXPECT_EQ(reward.GetName(), "");
    // Only the part with the id is searched for, so the rest of the message may change; the whole
    // log is printed on failure.
    EXPECT_NE(logged.find("id 99999"), std::string::npos) << logged;
}

TEST_F(TemporaryRewardTest, ACharacterRowTheMasterTableLacksIsLeftOutInsteadOfFailing) {
    auto row = Reward("4", 99999, 1);
    // The row does carry a character record, but its id has no master row. The reward then drops
    // the record as a whole: no character, the result Nothing, and an unchanged mirror.
    row.UserCharacter = Character(3, 99999);
    const TemporaryReward reward(row);
    EXPECT_EQ(reward.Character(), nullptr);
    EXPECT_EQ(reward.ReceiveResult(), Result::Nothing);
    EXPECT_TRUE(SaveData::CharacterList().empty());
}

TEST_F(TemporaryRewardTest, ReadsTheFlagsAndThePresentOfTheRow) {
    auto row = Reward("1", ItemId, 1);
    // The flags arrive as text. "TRUE" and "1" count as set, while "yes" and "x" below count as
    // not set and raise no error.
    row.is_new = "TRUE";
    row.drop_type = "Box";
    row.is_first_clear = "1";
    // The last argument is the present's time limit, which is what makes the reward a limited one.
    row.UserPresent = Present(73, "1", ItemId, 1, "2027-01-01 00:00:00");
    const TemporaryReward reward(row);
    EXPECT_TRUE(reward.IsNew());
    EXPECT_TRUE(reward.IsDroppedBox());
    EXPECT_FALSE(reward.IsDroppedBag());
    EXPECT_TRUE(reward.IsFirstClearReward());
    EXPECT_EQ(reward.GetPresentId(), 73);
    EXPECT_TRUE(reward.ExistsInPresentBox());
    EXPECT_TRUE(reward.GetPrecentLimited());

    // Without a present the id is 0 and both present questions answer false. The drop type "2"
    // means the same as "Box", so this text too is read by number or by name.
    auto plain = Reward("1", ItemId, 1);
    plain.is_new = "yes";
    plain.drop_type = "2";
    plain.is_first_clear = "x";
    const TemporaryReward other(plain);
    EXPECT_FALSE(other.IsNew());
    EXPECT_TRUE(other.IsDroppedBox());
    EXPECT_FALSE(other.IsFirstClearReward());
    EXPECT_EQ(other.GetPresentId(), 0);
    EXPECT_FALSE(other.ExistsInPresentBox());
    EXPECT_FALSE(other.GetPrecentLimited());
}

}  // namespace
