// The event-limited characters' rules: the removal list (quoted times, an equal time not ended, the
// run-out owned characters first), the checks with a character and from the team slots only, and the
// teams after a removal (closing up, master character 1 alone, equipment packed to the front).

#include "events/top/EventCharacterRules.h"

#include "net/DateTime.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using event_characters::Characters;
using event_characters::Slots;

// A fixed clock, so the results don't depend on the day the tests run. The expiry times in the
// cases sit one second before it, exactly on it and one second after it.
DateTime RulesNow() { return *TryParseDateTime("2027-01-15 15:00:00"); }

// One character to build. Rows that leave charaId out get 10001, so they don't bring in a
// character with chara_id 1, which RemoveFromTeams treats specially.
struct OwnedRow {
    int32_t id;
    const char* expire;  ///< nullptr: no expiry field
    int32_t charaId = 10001;
};

// Keeps the row order, since the removal list is expected in the order of the owned characters. A
// null expire skips the assignment and leaves the field at its default, while an empty string is
// really assigned; NoExpiryNeverEnds tries both.
Characters CharactersOf(const std::vector<OwnedRow>& rows) {
    Characters list;
    for (const OwnedRow& row : rows) {
        auto character = std::make_shared<SaveCharacter>();
        character->id = row.id;
        character->chara_id = row.charaId;
        if (row.expire) character->expire_time = row.expire;
        list.push_back(std::move(character));
    }
    return list;
}

// Slots that carry a character id and nothing else. An id of 0 stands for an empty slot, and a
// repeated id gives two separate slots.
Slots SlotsNaming(const std::vector<int32_t>& characterIds) {
    Slots slots;
    for (const int32_t id : characterIds) {
        auto slot = std::make_shared<SaveParty>();
        slot->user_character_id = id;
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Reduces a list to its ids, so that comparisons check content and order, not pointer identity,
// and a failure prints readable numbers.
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<SaveCharacter>>& list) {
    std::vector<int32_t> ids;
    for (const auto& character : list) ids.push_back(character->id);
    return ids;
}

// Expiry times are judged on the owned characters, while a character in eventEnded counts when a
// slot names it. The ids in listed are compared element by element, so their order matters.
struct RemovalListCase {
    const char* name;
    std::vector<OwnedRow> owned;
    std::vector<OwnedRow> eventEnded;
    std::vector<int32_t> slots;
    std::vector<int32_t> listed;
};

class RemovalList : public testing::TestWithParam<RemovalListCase> {};

// Checks the list and the yes-or-no form against the same case, so the two can't drift apart:
// IsDeleteCharacter must be true exactly when GetDeleteCharacter returns something.
TEST_P(RemovalList, ListsWhatTheCaseSays) {
    const RemovalListCase& c = GetParam();
    const Characters owned = CharactersOf(c.owned), ended = CharactersOf(c.eventEnded);
    const Slots slots = SlotsNaming(c.slots);
    EXPECT_EQ(IdsOf(event_characters::GetDeleteCharacter(owned, slots, ended, RulesNow())), c.listed);
    EXPECT_EQ(event_characters::IsDeleteCharacter(owned, slots, ended, RulesNow()), !c.listed.empty());
}

// With now at 15:00:00, 14:59:59 has ended but 15:00:00 has not, so the comparison is strict.
// Slots 8, 0, 7, 8, 2 give 8 and 7: 0 names nobody, the second 8 is a repeat, and 2 is owned
// without an expiry. A run-out owned character keeps the ended ones in slots off the list, so
// owned 1 with 7 in a slot gives 1 alone.
INSTANTIATE_TEST_SUITE_P(
    EventCharacterRules, RemovalList,
    testing::Values(
        RemovalListCase{"AQuotedTimeBeforeNowHasEnded", {{1, "\"2027-01-15 14:59:59\""}}, {}, {}, {1}},
        RemovalListCase{"AnEqualTimeHasNotEnded", {{1, "2027-01-15 15:00:00"}}, {}, {}, {}},
        RemovalListCase{"AQuotedEqualTimeHasNotEnded", {{1, "\"2027-01-15 15:00:00\""}}, {}, {}, {}},
        RemovalListCase{"ALaterTimeHasNotEnded", {{1, "\"2027-01-15 15:00:01\""}}, {}, {}, {}},
        RemovalListCase{"NoExpiryNeverEnds", {{1, ""}, {2, nullptr}}, {}, {}, {}},
        RemovalListCase{"AnUnreadableTimeCountsAsNotEnded", {{1, "soon"}, {2, "\"\""}}, {}, {}, {}},
        RemovalListCase{"RunOutOwnedCharactersComeAloneBeforeEndedSlots",
                        {{1, "2027-01-01 00:00:00"}, {2, ""}}, {{7, "2026-12-01 00:00:00"}}, {7, 2}, {1}},
        RemovalListCase{"OwnedCharactersKeepTheirOrder",
                        {{3, "2027-01-01 00:00:00"}, {2, ""}, {1, "\"2027-01-02 00:00:00\""}}, {}, {}, {3, 1}},
        RemovalListCase{"EndedCharactersInSlotsAreListedOnceInSlotOrder",
                        {{2, ""}}, {{7, "2026-12-01 00:00:00"}, {8, "2026-12-01 00:00:00"}}, {8, 0, 7, 8, 2}, {8, 7}},
        RemovalListCase{"AnEndedCharacterNoSlotNamesIsNotListed", {{2, ""}}, {{7, "2026-12-01 00:00:00"}}, {2, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two answers part when the character itself has run out but no slot names an ended one, which
// is why a case states both.
struct CharacterCheckCase {
    const char* name;
    OwnedRow character;
    std::vector<int32_t> slots;
    bool deleted;
    bool retryStopped;
};

class CharacterCheck : public testing::TestWithParam<CharacterCheckCase> {};

/// The check with a character looks at that character and the slots; the retry check at the slots only.
TEST_P(CharacterCheck, AnswersFromTheCharacterAndTheSlots) {
    const CharacterCheckCase& c = GetParam();
    const Characters one = CharactersOf({c.character});
    // The ended list is fixed at id 7; a case brings it into play by naming 7 in its slots.
    const Characters ended = CharactersOf({{7, "2026-12-01 00:00:00"}});
    const Slots slots = SlotsNaming(c.slots);
    // This overload takes one character in place of the owned list. The local list keeps that
    // character alive during the call.
    EXPECT_EQ(event_characters::IsDeleteCharacter(*one.front(), slots, ended, RulesNow()), c.deleted);
    EXPECT_EQ(event_characters::IsDeleteCharacterPaty(slots, ended), c.retryStopped);
}

// In the first case character 1 ran out on 2027-01-01 and slot 2 is not ended, so deleted is true
// and retryStopped false. In the second, character 1 has no expiry, but 7 in a slot makes both
// true.
INSTANTIATE_TEST_SUITE_P(
    EventCharacterRules, CharacterCheck,
    testing::Values(CharacterCheckCase{"ARunOutBaseNoSlotHoldsStopsOnlyTheGrowth", {1, "2027-01-01 00:00:00"}, {2}, true, false},
                    CharacterCheckCase{"ASlotWithAnEndedCharacterStopsBoth", {1, ""}, {2, 7}, true, true},
                    CharacterCheckCase{"ABaseEndingNowStopsNothing", {1, "\"2027-01-15 15:00:00\""}, {1}, false, false},
                    CharacterCheckCase{"AnOrdinaryBaseStopsNothing", {1, ""}, {1, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A member's five fields: character, stone, equipment 1 to 3.
using Member = std::array<int32_t, 5>;
using Team = std::array<Member, 4>;

// The removed ids are user character ids. The owned rows are the candidates for refilling an
// emptied team and are picked by chara_id, not by id.
struct CompactionCase {
    const char* name;
    Team before;
    std::vector<int32_t> removed;
    std::vector<OwnedRow> owned;
    Team after;
};

// Fills the static party list with 24 rows, six teams of four, and works on the third: indexes 8
// to 11, with ids 9 to 12. The other rows are there to show that a removal leaves them alone.
struct RemoveFromTeams : testing::TestWithParam<CompactionCase> {
    static constexpr int32_t FireLeader = 8;
    void SetUp() override {
        SaveData::Reset();
        // Integer division groups the rows: indexes 0 to 3 give party_number 1, index 8 gives 3
        // and index 23 gives 6.
        for (int32_t index = 0; index < 24; ++index) {
            auto row = std::make_shared<SaveParty>();
            row->id = index + 1;
            row->party_number = index / 4 + 1;
            SaveData::PartyList().push_back(std::move(row));
        }
        // Free_1's leader, whom no case removes.
        SaveData::PartyList()[0]->user_character_id = 50;
    }
    void TearDown() override { SaveData::Reset(); }
    // Changes the member fields on rows already in the list and leaves id and party_number as
    // SetUp wrote them, so that the test can tell moved contents from moved rows.
    static void Write(const Team& team) {
        for (std::size_t place = 0; place < 4; ++place) {
            SaveParty& row = *SaveData::PartyList()[FireLeader + place];
            const Member& m = team[place];
            row.user_character_id = m[0];
            row.user_element_stone_id = m[1];
            row.user_equipment_id_1 = m[2];
            row.user_equipment_id_2 = m[3];
            row.user_equipment_id_3 = m[4];
        }
    }
    // Reads the fields back in the order Write uses, so one expectation can compare the whole
    // team.
    static Team Read() {
        Team team{};
        for (std::size_t place = 0; place < 4; ++place) {
            const SaveParty& row = *SaveData::PartyList()[FireLeader + place];
            team[place] = {row.user_character_id, row.user_element_stone_id, row.user_equipment_id_1,
                           row.user_equipment_id_2, row.user_equipment_id_3};
        }
        return team;
    }
};

TEST_P(RemoveFromTeams, ClosesUpTheTeamAndNothingElse) {
    const CompactionCase& c = GetParam();
    Write(c.before);
    const Characters owned = CharactersOf(c.owned);
    event_characters::RemoveFromTeams(c.removed, owned);
    EXPECT_EQ(Read(), c.after);
    // Fatal on failure, because the loop below indexes 24 rows.
    ASSERT_EQ(SaveData::PartyList().size(), 24u);
    EXPECT_EQ(SaveData::PartyList()[0]->user_character_id, 50);
    for (int32_t index = 0; index < 24; ++index) {
        // If a removal moved the row objects instead of their contents, the ids would no longer
        // follow the indexes.
        EXPECT_EQ(SaveData::PartyList()[index]->id, index + 1);
        EXPECT_EQ(SaveData::PartyList()[index]->party_number, index / 4 + 1);
        // The teams that lost nobody stay as they were, empty ones too.
        if (index != 0 && (index < FireLeader || index >= FireLeader + 4)) {
            EXPECT_EQ(SaveData::PartyList()[index]->user_character_id, 0) << index;
        }
    }
    // Again: nothing more changes.
    event_characters::RemoveFromTeams(c.removed, owned);
    // The removed ids no longer occur in the team, so a second pass has nobody to take out, and a
    // team that is already closed up and packed must come out the same.
    EXPECT_EQ(Read(), c.after);
}

// In the first case 10 leaves, so 11 becomes leader with stone 101, and its equipment 0, 0, 3
// becomes 3, 0, 0. When both members leave, owned 4 and 5 both have chara_id 1; 4 comes first and
// is placed without stone or equipment. If 10 itself has chara_id 1 but is being removed, 6 is
// placed instead. The 99 in the last case is in no team and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    EventCharacterRules, RemoveFromTeams,
    testing::Values(
        CompactionCase{"ARemovedLeaderMakesTheOthersMoveUpWithTheirStonesAndEquipment",
                       {{{10, 100, 1, 0, 2}, {11, 101, 0, 0, 3}, {12, 102, 4, 5, 6}, {13, 0, 0, 0, 0}}},
                       {10},
                       {},
                       {{{11, 101, 3, 0, 0}, {12, 102, 4, 5, 6}, {13, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
        CompactionCase{"AllRemovedLeavesMasterCharacterOneAloneAsLeader",
                       {{{10, 100, 1, 2, 3}, {11, 101, 4, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
                       {10, 11},
                       {{10, "", 10003}, {3, "", 10002}, {4, "", 1}, {5, "", 1}},
                       {{{4, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
        CompactionCase{"MasterCharacterOneThatIsLeavingIsNotTaken",
                       {{{10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
                       {10},
                       {{10, "", 1}, {6, "", 1}},
                       {{{6, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
        CompactionCase{"WithoutMasterCharacterOneAnEmptiedTeamStaysEmpty",
                       {{{10, 100, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
                       {10},
                       {{3, "", 10002}},
                       {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
        CompactionCase{"EquipmentZeroSevenNineIsWrittenBackAsSevenNineZero",
                       {{{10, 0, 0, 0, 0}, {11, 101, 0, 7, 9}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
                       {10},
                       {},
                       {{{11, 101, 7, 9, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
        CompactionCase{"ARemovedSubLeavesTheOthersInPlace",
                       {{{10, 100, 0, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {13, 103, 8, 0, 0}}},
                       {13, 99},
                       {},
                       {{{10, 100, 0, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six rows make one full team and one with only two rows. Closing up the second must stop at the
// end of the list.
TEST(EventCharacterRules, ARemovalOnAShortTeamListWritesNoRowItLacks) {
    SaveData::Reset();
    for (int32_t index = 0; index < 6; ++index) {
        auto row = std::make_shared<SaveParty>();
        row->id = index + 1;
        // Gives the members 20, 21, 22, 23 in the first team and 10, 25 in the second.
        row->user_character_id = index == 4 ? 10 : 20 + index;
        SaveData::PartyList().push_back(std::move(row));
    }
    // Takes one member from the first team and both from the second. Owned character 1 has
    // chara_id 1, so it can lead the emptied team.
    event_characters::RemoveFromTeams({10, 21, 25}, CharactersOf({{1, "", 1}}));
    ASSERT_EQ(SaveData::PartyList().size(), 6u);
    std::vector<int32_t> members;
    for (const auto& row : SaveData::PartyList()) members.push_back(row->user_character_id);
    // The first team closes up from 20, 22, 23 with a 0 at its end. The second loses 10 and 25, so
    // character 1 becomes its leader and the last row is 0.
    EXPECT_EQ(members, (std::vector<int32_t>{20, 22, 23, 0, 1, 0}));
    SaveData::Reset();
}

}  // namespace
