// The team list's row-index rules as the party view's statics give them, the compaction of one team and
// the checked access that keeps a list of another shape from breaking either.
#include "roster/party/Party.h"

#include "engine/Log.h"
#include "state/SaveData.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks how a team and a role map to a row, and how rows are packed, read and written, against
// plain tables of values. The index tests call Party's statics and need no state. The compaction
// and short-list tests share the global SaveData::PartyList, so LayTeamRows lays it out first, the
// code under test changes it in place and TeamRowsNow reads it back for one comparison. Their
// fixtures reset SaveData on both sides of each test to keep rows from leaking into the next.
struct IndexCase {
    const char* name;
    PartyAttribute team;
    PartyRole role;
    int32_t index;
};

// Lets GoogleTest print the case by its name when a test fails, instead of dumping its bytes.
void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.name; }

class PartyListIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(PartyListIndex, IsTheRowOfTheTeamAndRole) {
    EXPECT_EQ(Party::GetPartyListIndex(GetParam().team, GetParam().role), GetParam().index);
}

// An index is the team's first row plus the role's place: Fire starts at 8 and Sub is place 3,
// giving 11. Roles outside the four rows count as place 0 and land on the leader row. An invalid
// team starts at -4, so its Second is -3; callers get a negative index and not an error.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyListIndex,
    testing::Values(IndexCase{"FireSub", PartyAttribute::Fire, PartyRole::Sub, 11},
                    IndexCase{"FireFriendIsItsLeaderRow", PartyAttribute::Fire, PartyRole::Friend, 8},
                    IndexCase{"FireGuestIsItsLeaderRow", PartyAttribute::Fire, PartyRole::Guest, 8},
                    IndexCase{"FireSupportIsItsLeaderRow", PartyAttribute::Fire, PartyRole::Support, 8},
                    IndexCase{"FireNoneIsItsLeaderRow", PartyAttribute::Fire, PartyRole::None, 8},
                    IndexCase{"Free1Leader", PartyAttribute::Free_1, PartyRole::Leader, 0},
                    IndexCase{"Free2Third", PartyAttribute::Free_2, PartyRole::Third, 6},
                    IndexCase{"WindSub", PartyAttribute::Wind, PartyRole::Sub, 23},
                    IndexCase{"AnInvalidTeamIsNotRefused", PartyAttribute::Invalid, PartyRole::Second, -3}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// The first row alone, without a role, so a wrong team base can be told from a wrong role place.
struct FirstRowCase {
    const char* name;
    PartyAttribute team;
    int32_t index;
};

void PrintTo(const FirstRowCase& c, std::ostream* out) { *out << c.name; }

class PartyAttributeIndex : public testing::TestWithParam<FirstRowCase> {};

TEST_P(PartyAttributeIndex, IsTheTeamsFirstRow) {
    EXPECT_EQ(Party::PartyAttributeToIndex(GetParam().team), GetParam().index);
}

// First rows are four apart in team order, so Water, the fourth team, starts at 3 * 4 = 12.
// Invalid falls one whole team before the list, at -4.
INSTANTIATE_TEST_SUITE_P(Table, PartyAttributeIndex,
                         testing::Values(FirstRowCase{"Free1", PartyAttribute::Free_1, 0},
                                         FirstRowCase{"Water", PartyAttribute::Water, 12},
                                         FirstRowCase{"Wind", PartyAttribute::Wind, 20},
                                         FirstRowCase{"Invalid", PartyAttribute::Invalid, -4}),
                         [](const testing::TestParamInfo<FirstRowCase>& info) { return std::string(info.param.name); });

struct RolePlaceCase {
    const char* name;
    PartyRole role;
    int32_t place;
};

void PrintTo(const RolePlaceCase& c, std::ostream* out) { *out << c.name; }

// The role's half of the index: the value added to the team's first row.
class PartyRoleIndex : public testing::TestWithParam<RolePlaceCase> {};

TEST_P(PartyRoleIndex, IsThePlaceAmongTheTeamsFourRows) {
    EXPECT_EQ(Party::PartyRoleToIndex(GetParam().role), GetParam().place);
}

// Guest, Friend and None have no row of their own and share place 0 with the leader, which is why
// the index table sends them to row 8 for Fire.
INSTANTIATE_TEST_SUITE_P(Table, PartyRoleIndex,
                         testing::Values(RolePlaceCase{"Leader", PartyRole::Leader, 0},
                                         RolePlaceCase{"Sub", PartyRole::Sub, 3},
                                         RolePlaceCase{"Guest", PartyRole::Guest, 0},
                                         RolePlaceCase{"Friend", PartyRole::Friend, 0},
                                         RolePlaceCase{"None", PartyRole::None, 0}),
                         [](const testing::TestParamInfo<RolePlaceCase>& info) { return std::string(info.param.name); });

/// One row's member fields, character / stone / piece 1 / piece 2 / piece 3; 0 is an empty place.
using RowMembers = std::array<int32_t, 5>;

/// Rows with ids 1 up in team order, four a team: the given rows first, then empty ones up to count.
void LayTeamRows(const std::vector<RowMembers>& given, std::size_t count) {
    // The list is global, so old rows have to go before new ones are added, or the indices would
    // be shifted.
    SaveData::PartyList().clear();
    for (std::size_t i = 0; i < count; ++i) {
        auto row = std::make_shared<SaveParty>();
        row->id = static_cast<int32_t>(i) + 1;
        // Integer division groups the rows by four: rows 0 to 3 are team 1, and row 11 gives 11 /
        // 4 + 1 = 3.
        row->party_number = static_cast<int32_t>(i / 4) + 1;
        // Rows beyond the given ones keep the defaults of a new SaveParty, which the tests count
        // on being empty members.
        if (i < given.size()) {
            row->user_character_id = given[i][0];
            row->user_element_stone_id = given[i][1];
            row->user_equipment_id_1 = given[i][2];
            row->user_equipment_id_2 = given[i][3];
            row->user_equipment_id_3 = given[i][4];
        }
        SaveData::PartyList().push_back(row);
    }
}

// Copies just the five member fields, so a whole list compares with one EXPECT_EQ; id and
// party_number have to be checked separately.
std::vector<RowMembers> TeamRowsNow() {
    std::vector<RowMembers> rows;
    for (const auto& row : SaveData::PartyList())
        rows.push_back({row->user_character_id, row->user_element_stone_id, row->user_equipment_id_1,
                        row->user_equipment_id_2, row->user_equipment_id_3});
    return rows;
}

// The team is the 1-based party number, while before and after are listed from row 0 of the whole
// list. Both may stop early, as the missing rows count as empty.
struct CompactCase {
    const char* name;
    int32_t team;
    std::vector<RowMembers> before;  // from row 0; the rest of the 24 rows empty
    std::vector<RowMembers> after;
};

void PrintTo(const CompactCase& c, std::ostream* out) { *out << c.name; }

class PartyCompaction : public testing::TestWithParam<CompactCase> {
protected:
    // Resetting before as well as after keeps a test independent of whatever ran earlier in the
    // same process.
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
};

TEST_P(PartyCompaction, MovesRowMembersToTheFrontAndTheirEquipmentToTheLowestSlots) {
    const CompactCase& c = GetParam();
    LayTeamRows(c.before, 24);
    party_rows::CompactParty(c.team);
    std::vector<RowMembers> expected = c.after;
    // Fills the expected list up to all 24 rows with zeroes, so a stray write into another team's
    // rows fails the comparison too.
    expected.resize(24, RowMembers{});
    EXPECT_EQ(TeamRowsNow(), expected);
    // Compaction moves the members between rows, not the rows themselves. Row 0 must still have id
    // 1 and party number 1 even when it now holds what row 1 held before.
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(SaveData::PartyList()[i]->id, static_cast<int32_t>(i) + 1) << "ids stay";
        EXPECT_EQ(SaveData::PartyList()[i]->party_number, static_cast<int32_t>(i / 4) + 1) << "teams stay";
    }
}

// In the first case the members of rows 1 and 3 move to rows 0 and 1 in the same order, and piece
// 31 drops from slot 3 to slot 1. A row without a character loses its stone and pieces, as 6, 32
// and 33 show. For team 3 the rows are 8 to 11, so row 11 moves to row 8, while the lone stones in
// rows 0 and 12 stay because they belong to other teams.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyCompaction,
    testing::Values(
        CompactCase{"TheEdgeCaseOfTheRules",
                    1,
                    {{0, 0, 0, 0, 0}, {10, 5, 0, 0, 31}, {0, 0, 0, 0, 0}, {11, 6, 0, 0, 0}},
                    {{10, 5, 31, 0, 0}, {11, 6, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        CompactCase{"EquipmentKeepsItsOrderInTheLowestSlots",
                    1,
                    {{10, 0, 0, 32, 31}, {11, 0, 33, 0, 34}},
                    {{10, 0, 32, 31, 0}, {11, 0, 33, 34, 0}}},
        CompactCase{"ARowWithoutACharacterIsEmptied",
                    1,
                    {{10, 5, 31, 0, 0}, {0, 6, 32, 33, 0}},
                    {{10, 5, 31, 0, 0}, {0, 0, 0, 0, 0}}},
        CompactCase{"OnlyTheTeamsOwnRows",
                    3,
                    {{0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0}, {12, 7, 0, 35, 0}, {0, 2, 0, 0, 0}},
                    {{0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {12, 7, 35, 0, 0}, {0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 2, 0, 0, 0}}},
        CompactCase{"AFullCompactTeamStays",
                    1,
                    {{10, 1, 31, 32, 33}, {11, 2, 34, 0, 0}, {12, 0, 0, 0, 0}, {13, 3, 35, 36, 0}},
                    {{10, 1, 31, 32, 33}, {11, 2, 34, 0, 0}, {12, 0, 0, 0, 0}, {13, 3, 35, 36, 0}}}),
    [](const testing::TestParamInfo<CompactCase>& info) { return std::string(info.param.name); });

/// A list of another shape than six teams of four.
class ShortPartyList : public testing::Test {
protected:
    void SetUp() override {
        SaveData::Reset();
        // The sink captures this and is set after the reset, so logged collects lines from the
        // test body on.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    void TearDown() override {
        // The sink must be removed before the fixture is destroyed, or later log lines would be
        // appended to a string that no longer exists.
        engine::SetLogSink(nullptr);
        SaveData::Reset();
    }
    std::string logged;
};

TEST_F(ShortPartyList, ReadsPastItsEndAsEmptyRowsAndDropsAndLogsWritesThere) {
    // Six rows make one full team and half of a second: indices 0 to 5 exist, and team 2 has just
    // rows 4 and 5.
    LayTeamRows({{10, 5, 31, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {13, 0, 0, 0, 0}, {0, 0, 0, 32, 0}, {14, 6, 0, 0, 33}}, 6);
    // The first index past the end, the last one of a full list, and two negative ones such as an
    // invalid team produces. Each must read as an empty row.
    for (const int32_t index : {6, 23, -1, -4}) {
        const SaveParty row = party_rows::ReadRow(index);
        EXPECT_EQ(row.user_character_id, 0) << index;
        EXPECT_EQ(row.user_equipment_id_1, 0) << index;
    }
    SaveParty written;
    written.user_character_id = 99;
    // A write outside the list returns false and leaves a log line naming the index and the row
    // count, so the loss can be traced. Index 5, the last row, is accepted below.
    EXPECT_FALSE(party_rows::WriteMembers(7, written));
    EXPECT_FALSE(party_rows::WriteMembers(-2, written));
    EXPECT_NE(logged.find("no row 7 among 6"), std::string::npos) << logged;
    EXPECT_TRUE(party_rows::WriteMembers(5, written));
    EXPECT_EQ(SaveData::PartyList()[5]->user_character_id, 99);
}

TEST_F(ShortPartyList, CompactsTheRowsItHasAndLeavesTheMissingOnesAlone) {
    LayTeamRows({{10, 5, 31, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {13, 0, 0, 0, 0}, {0, 0, 0, 32, 0}, {14, 6, 0, 0, 33}}, 6);
    // Team 2 would span rows 4 to 7, but 6 and 7 do not exist. Row 5 moves up to row 4 with piece
    // 33 in the first slot, and piece 32 goes because its row had no character.
    party_rows::CompactParty(2);
    EXPECT_EQ(TeamRowsNow(), (std::vector<RowMembers>{{10, 5, 31, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {13, 0, 0, 0, 0},
                                                {14, 6, 33, 0, 0}, {0, 0, 0, 0, 0}}));
    // These teams lie wholly outside the list: team 0 would be rows -4 to -1 and team 6 rows 20 to
    // 23. The list must not grow to make room for them.
    for (const int32_t team : {0, -3, 6, 9}) party_rows::CompactParty(team);
    EXPECT_EQ(TeamRowsNow().size(), 6u);
    EXPECT_EQ(logged.find("dropped"), std::string::npos) << "emptiness is not written past the end: " << logged;
}

// Power is summed over what is there, so no rows, a null row and a row without members each add
// nothing. The null entry also shows that the sum does not dereference it.
TEST_F(ShortPartyList, AnEmptyListHasNoPower) {
    EXPECT_EQ(Party::GetPartyPower({}), 0);
    EXPECT_EQ(Party::GetPartyPower({nullptr, std::make_shared<SaveParty>()}), 0);
}

}  // namespace
