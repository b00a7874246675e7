// The mirror's overwrite operations: replacement by key at the end of each list, the list forms, the
// characters' expiry against the application clock and the battle scene, and the friend lists.

#include "state/possession/PossessionOverwrites.h"

#include "PossessionRows.h"
#include "QuestTreeRows.h"
#include "net/FriendRecords.h"
#include "net/RosterRecords.h"
#include "state/SaveEquipment.h"
#include "state/SaveMaterial.h"
#include "state/possession/BattleSceneQuery.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "support/CaseNames.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace possession_rows;

/// (key, value) of each row or held record: the value tells which row a record came from.
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Lets a test switch the battle scene on and off through active, which is read anew at each query.
struct FakeBattleScene : BattleSceneQuery {
    bool active = false;
    bool IsBattleSceneActive() const override { return active; }
};

// Both fakes are members and only their addresses are handed out, so TearDown has to withdraw them
// before the fixture is destroyed.
struct PossessionOverwritesTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        // The character and equipment rows built below name these two default master ids, so the
        // masters have to exist before a test overwrites anything.
        AddChara();
        AddEquipment();
        // A fixed time lets the expiry cases sit exactly on the limit or one second beyond it.
        clock.now = *TryParseDateTime("2026-06-01 12:00:00");
        SetQuestProgressClock(&clock);
        SetBattleSceneQuery(&battle);
    }
    void TearDown() override {
        SetBattleSceneQuery(nullptr);
        SetQuestProgressClock(nullptr);
        PossessionTest::TearDown();
    }
    quest_rows::FakeClock clock;
    FakeBattleScene battle;
};

// Makes one wire row for each pair and leaves it to fill to decide which columns take the key and
// the value. Both arrive as text because the wire columns are text: {2, 21} calls fill with "2"
// and "21". Repeated keys are kept as separate rows in the order given, which the list test relies
// on.
template <typename Row, typename Fill>
net::wire::List<Row> RowsOf(const Pairs& pairs, Fill fill) {
    net::wire::List<Row> rows;
    for (const auto& [key, value] : pairs) fill(rows.emplace_back(), std::to_string(key), std::to_string(value));
    return rows;
}

// Turns the stored records back into pairs in list order, so a comparison checks the order as well
// as the content.
template <typename T, typename Read>
Pairs Held(const SaveData::List<T>& list, Read read) {
    Pairs pairs;
    for (const auto& record : list) pairs.push_back(read(*record));
    return pairs;
}

// Serves two cases, the one that passes wire rows and the one that first makes saved records of
// them.
net::wire::List<net::wire::UserEquipment> EquipmentRows(const Pairs& pairs) {
    return RowsOf<net::wire::UserEquipment>(pairs, [](auto& row, auto key, auto value) {
        row.id = key;
        row.equipment_id = std::to_string(EquipmentId);
        row.level = value;
    });
}

net::wire::List<net::wire::FriendDetail> FriendRows(const Pairs& pairs) {
    return RowsOf<net::wire::FriendDetail>(pairs, [](auto& row, auto key, auto value) {
        row.FriendMaster.search_id = key;
        row.FriendMaster.rank = value;
    });
}

// SearchId is optional text, and a record without one reads as key 0, which no test uses. The rank
// carries the value that FriendRows wrote.
Pairs HeldFriends(const SaveData::List<SaveFriendDetail>& list) {
    return Held(list, [](const SaveFriendDetail& record) {
        return std::pair(std::stoi(record.FriendMaster->SearchId.value_or("0")), record.FriendMaster->Rank);
    });
}

/// One list of the mirror: its list form fed with (key, value) rows, and what the list holds.
struct ListCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // lists through SaveData.
    void (*overwrite)(const Pairs&);
    Pairs (*held)();
};

// The cases differ in the column that acts as the key. Characters, stones and equipment go by
// their user id, items and materials by the master id, and friends by the search id.
const ListCase listCases[] = {
    {"characters by user id",
     [](const Pairs& pairs) {
         PossessionOverwrites::OverwriteCharacterList(
             RowsOf<net::wire::UserCharacter>(pairs, [](auto& row, auto key, auto value) {
                 row.id = key;
                 row.chara_id = std::to_string(CharaId);
                 row.level = value;
                 row.awakening_cnt = "1";
             }));
     },
     [] { return Held(SaveData::CharacterList(), [](const SaveCharacter& c) { return std::pair(c.id, c.lv); }); }},
    {"element stones by user id",
     [](const Pairs& pairs) {
         PossessionOverwrites::OverwriteElementStoneList(
             RowsOf<net::wire::UserElementStone>(pairs, [](auto& row, auto key, auto value) {
                 row.id = key;
                 row.skill_active_level = value;
             }));
     },
     [] {
         return Held(SaveData::ElementStoneList(), [](const SaveElementStone& s) { return std::pair(s.id, s.skill_level); });
     }},
    {"equipment rows by user id", [](const Pairs& pairs) { PossessionOverwrites::OverwriteEquipmentList(EquipmentRows(pairs)); },
     [] { return Held(SaveData::EquipmentList(), [](const SaveEquipment& e) { return std::pair(e.id, e.level); }); }},
    {"equipment records by user id",
     [](const Pairs& pairs) {
         // The same rows as in the case above, but converted first, so that the overload taking
         // finished records is held to the same result.
         SaveData::List<SaveEquipment> records;
         for (const auto& row : EquipmentRows(pairs)) records.push_back(std::make_shared<SaveEquipment>(row));
         PossessionOverwrites::OverwriteEquipmentList(records);
     },
     [] { return Held(SaveData::EquipmentList(), [](const SaveEquipment& e) { return std::pair(e.id, e.level); }); }},
    {"items by master item id",
     [](const Pairs& pairs) {
         PossessionOverwrites::OverwriteItemList(RowsOf<net::wire::UserItem>(pairs, [](auto& row, auto key, auto value) {
             // The user id takes the value and so changes with every rewrite, 20, then 21, then 22
             // for item 2. The old record can only be found through item_id.
             row.id = value;
             row.item_id = key;
             row.number = value;
         }));
     },
     [] { return Held(SaveData::ItemList(), [](const SaveItem& i) { return std::pair(i.ItemId, i.Number); }); }},
    {"materials by master material id",
     [](const Pairs& pairs) {
         PossessionOverwrites::OverwriteMaterialList(
             RowsOf<net::wire::UserMaterial>(pairs, [](auto& row, auto key, auto value) {
                 // As with the items, the user id differs from row to row and only material_id
                 // stays the same.
                 row.id = value;
                 row.material_id = key;
                 row.number = value;
             }));
     },
     [] {
         return Held(SaveData::MaterialList(), [](const SaveMaterial& m) { return std::pair(m.MaterialId, m.Number); });
     }},
    {"followed users by search id",
     [](const Pairs& pairs) { PossessionOverwrites::OverwriteFollowUserList(FriendRows(pairs)); },
     [] { return HeldFriends(SaveData::FollowUserList()); }},
    {"followers by search id",
     [](const Pairs& pairs) { PossessionOverwrites::OverwriteFollowerUserList(FriendRows(pairs)); },
     [] { return HeldFriends(SaveData::FollowerUserList()); }},
    {"support candidates by search id",
     [](const Pairs& pairs) { PossessionOverwrites::OverwriteHelperUserList(FriendRows(pairs)); },
     [] { return HeldFriends(SaveData::HelperUserList()); }},
    {"recommended users by search id",
     [](const Pairs& pairs) { PossessionOverwrites::OverwriteRecommendUserList(FriendRows(pairs)); },
     [] { return HeldFriends(SaveData::RecommendUserList()); }},
};

struct PossessionOverwritesList : PossessionOverwritesTest, testing::WithParamInterface<ListCase> {};

// The first call leaves 1, 2, 3. In the second, {2, 21} removes the 20 and goes to the end, {4,
// 40} follows it, and {2, 22} removes the 21 and goes to the end in turn. Records 1 and 3 are in
// no later row and keep their places.
TEST_P(PossessionOverwritesList, MovesARewrittenKeyToTheEndKeepsTheLastOfARepeatedKeyAndTheUnmentionedRecords) {
    GetParam().overwrite({{1, 10}, {2, 20}, {3, 30}});
    GetParam().overwrite({{2, 21}, {4, 40}, {2, 22}});
    EXPECT_EQ(GetParam().held(), (Pairs{{1, 10}, {3, 30}, {4, 40}, {2, 22}}));
}

INSTANTIATE_TEST_SUITE_P(Lists, PossessionOverwritesList, testing::ValuesIn(listCases), testing_support::NameFromWhat{});

// HoldItem gives the stack of item 3 the user id 1, while the new record has 99, so a match by
// user id would leave two stacks and a count of 1200. The old stack is removed and the new one
// appended, which moves item 4 to the front.
TEST_F(PossessionOverwritesTest, AnItemReplacesTheOneStackOfItsMasterItemWhateverItsUserId) {
    HoldItem(3, 500);
    HoldItem(4, 1);
    auto glint = std::make_shared<SaveItem>();
    glint->Id = 99;
    glint->ItemId = 3;
    glint->Number = 700;
    PossessionOverwrites::OverwriteItem(glint);
    ASSERT_EQ(SaveData::ItemList().size(), 2u);
    EXPECT_EQ(SaveData::ItemList()[0]->ItemId, 4);
    EXPECT_EQ(SaveData::ItemList()[1], glint) << "the given object itself is stored";
    EXPECT_EQ(SaveData::GetItemCount(3), 700);
}

// Both calls write the helper list. Friend 2 leaves its place between 1 and 3 and returns between
// 4 and 5, with the rank of the second call.
TEST_F(PossessionOverwritesTest, AFriendInTheFollowedAndTheRecommendedRowsEndsUpOnceAtItsSecondPlace) {
    PossessionOverwrites::OverwriteHelperUserList(FriendRows({{1, 1}, {2, 1}, {3, 1}}));
    PossessionOverwrites::OverwriteHelperUserList(FriendRows({{4, 2}, {2, 2}, {5, 2}}));
    EXPECT_EQ(HeldFriends(SaveData::HelperUserList()), (Pairs{{1, 1}, {3, 1}, {4, 2}, {2, 2}, {5, 2}}));
}

struct ExpiryCase {
    const char* what;
    std::optional<std::string> expireTime;
    bool inBattle;
    // Chooses the list in which the old record of the same id waits: the expired characters if
    // true, the ordinary ones if false.
    bool heldBeforeAsExpired;
    bool inCharacterList;
    bool inEventEndList;
};

struct PossessionOverwritesExpiry : PossessionOverwritesTest, testing::WithParamInterface<ExpiryCase> {};

// Counts by pointer, so a stored copy gives 0 and a record stored twice gives 2; either one fails
// the test.
int32_t CountOf(const SaveData::List<SaveCharacter>& list, const std::shared_ptr<SaveCharacter>& record) {
    return static_cast<int32_t>(std::count(list.begin(), list.end(), record));
}

// The old record shares id 7 with the new one and has to be gone from both lists, whichever held
// it. The neighbour with id 8 was there first and has to stay in front.
TEST_P(PossessionOverwritesExpiry, PlacesTheCharacterByItsExpiryAndTheBattleScene) {
    const auto other = std::make_shared<SaveCharacter>();
    other->id = 8;
    SaveData::CharacterList().push_back(other);
    const auto old = std::make_shared<SaveCharacter>();
    old->id = 7;
    (GetParam().heldBeforeAsExpired ? SaveData::EventEndCharacterList() : SaveData::CharacterList()).push_back(old);
    battle.active = GetParam().inBattle;
    const auto record = std::make_shared<SaveCharacter>();
    record->id = 7;
    record->expire_time = GetParam().expireTime;
    PossessionOverwrites::OverwriteCharacter(record);
    EXPECT_EQ(CountOf(SaveData::CharacterList(), record), GetParam().inCharacterList ? 1 : 0);
    EXPECT_EQ(CountOf(SaveData::EventEndCharacterList(), record), GetParam().inEventEndList ? 1 : 0);
    EXPECT_EQ(CountOf(SaveData::CharacterList(), old) + CountOf(SaveData::EventEndCharacterList(), old), 0);
    EXPECT_EQ(SaveData::CharacterList().front(), other);
}

// The clock stands at 12:00:00, so 12:00:01 is still ahead while 12:00:00 itself has expired.
// During a battle an expired character is put in both lists, outside one in the expired list
// alone. Quotes around a date are tolerated, and an empty text or one that is no date never
// expires.
INSTANTIATE_TEST_SUITE_P(
    Table, PossessionOverwritesExpiry,
    testing::Values(
        ExpiryCase{"no expiry", std::nullopt, false, false, true, false},
        ExpiryCase{"an empty expiry", "", false, true, true, false},
        ExpiryCase{"a future expiry leaves the expired list", "2026-06-01 12:00:01", false, true, true, false},
        ExpiryCase{"a quoted future expiry", "\"2026-07-01 00:00:00\"", false, false, true, false},
        ExpiryCase{"a past expiry outside battle", "2026-05-31 00:00:00", false, false, false, true},
        ExpiryCase{"a past expiry in battle", "2026-05-31 00:00:00", true, false, true, true},
        ExpiryCase{"an expiry of now has passed", "2026-06-01 12:00:00", false, false, false, true},
        ExpiryCase{"an expiry that is no date counts as none", "soon", true, true, true, false}),
    testing_support::NameFromWhat{});

}  // namespace
