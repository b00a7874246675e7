// The party view on its sample template without a scene manager: the first compaction, the team
// switches, the blessing, the power, the stat panels, the recommended team and the backup with the
// leave confirmation's Yes and No.
#include "PartyViewFixture.h"

#include "engine/Runtime.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/StatusElementStone.h"
#include "roster/party/StatusEquipment.h"
#include "shell/CommonPopup.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x302.h"

#include <array>
#include <string>
#include <vector>

namespace {

using party_testing::PartyViewTest;
using roster_testing::Archer;
using roster_testing::Cloak;
using roster_testing::FlameStone;
using roster_testing::OwnCharacter;
using roster_testing::OwnPiece;
using roster_testing::OwnStone;
using roster_testing::Swordsman;
using roster_testing::Sword;
using roster_testing::TextOf;

constexpr int32_t PartyWaterStone = 20002;  // main passive 2102, whose description holds "<br>"

// Adds the owned records and the tab reading that the view's tests share. Rows are laid with Put
// before OpenParty, because the view takes its backup and compacts the shown team while it opens.
class PartyViewLook : public PartyViewTest {
protected:
    /// Characters 1 and 2, stones 1 and 2, pieces 1 to 3.
    void OwnSome() {
        // The order matters as well as the ids: piece 2 is the second entry of the equipment list,
        // and a later case erases it by that position.
        OwnCharacter(1, Swordsman, 10);
        OwnCharacter(2, Archer, 10);
        OwnStone(1, FlameStone, 1);
        OwnStone(2, PartyWaterStone, 1);
        OwnPiece(1, Sword, 5);
        OwnPiece(2, Cloak, 5);
        OwnPiece(3, Sword, 3);
    }
    /// The teams whose label, focus mark and column background show.
    std::vector<std::string> LitTeams() const {
        // A team is listed as soon as one of its three marks shows, and gets " partly" unless all
        // three do. Fire fully lit gives "3", while Fire with only its label gives "3 partly", so
        // comparing with a plain number also catches a mark left behind on another tab.
        std::vector<std::string> lit;
        for (const auto& [team, nodes] : party->NodeGroup().Teams) {
            const bool label = nodes.Label && nodes.Label->ActiveSelf();
            const bool focus = nodes.Focus && nodes.Focus->ActiveSelf();
            const bool background = nodes.ColumnBackground && nodes.ColumnBackground->ActiveSelf();
            if (label || focus || background)
                lit.push_back(std::to_string(static_cast<int32_t>(team)) + (label && focus && background ? "" : " partly"));
        }
        return lit;
    }
};

TEST_F(PartyViewLook, TheFirstRefreshCompactsAStoredTeamThatIsNotAndSaveIsOnAtOnce) {
    OwnSome();
    Put(0, 0);
    // Character 1 sits in the second place with its only piece in the third slot, so both kinds of
    // gap are tested: the member moves up to row 0 and piece 3 moves to the first slot,
    // "1/1/0/0/3" becoming "1/1/3/0/0". Character 2 follows from row 3 to row 1.
    Put(1, 1, 1, 0, 0, 3);
    Put(2, 0);
    Put(3, 2, 2);
    Party& view = OpenParty();
    EXPECT_EQ(RowOf(0), "1/1/3/0/0");
    EXPECT_EQ(RowOf(1), "2/2/0/0/0");
    EXPECT_EQ(RowOf(2), "0/0/0/0/0");
    EXPECT_EQ(RowOf(3), "0/0/0/0/0");
    EXPECT_TRUE(view.IsChangeParty()) << "the backup was taken before";
    EXPECT_TRUE(SaveOn(view)) << "without any action of the player";
    EXPECT_EQ(view.DiffPartyList().size(), 24u);
    EXPECT_EQ(party_testing::RowText(view.DiffPartyList()[1]), "1/1/0/0/3") << "the stored rows";
    // The list's own row 1 has id 101, so a backup entry has to be matched to its row by position
    // and not by id.
    EXPECT_EQ(view.DiffPartyList()[1].id, 0) << "the copies hold the member fields only";
}

TEST_F(PartyViewLook, ACompactStoredTeamLeavesSaveOff) {
    OwnSome();
    // Leader and second place are filled in order and the one piece is in the first slot, so the
    // first refresh has nothing to move and the rows stay equal to the backup.
    Put(0, 1, 1, 1);
    Put(1, 2);
    Party& view = OpenParty();
    EXPECT_FALSE(view.IsChangeParty());
    EXPECT_FALSE(SaveOn(view));
    EXPECT_EQ(LitTeams(), std::vector<std::string>{"1"});
    EXPECT_NE(TextOf(view.NodeGroup().PowerText), "0") << "two members have power";
    // Rows 0 to 3 are Free_1's, and the text must equal the sum the static function gives for just
    // those four.
    EXPECT_EQ(TextOf(view.NodeGroup().PowerText),
              std::to_string(Party::GetPartyPower({SaveData::PartyList().begin(), SaveData::PartyList().begin() + 4})));
}

struct TeamSwitchCase {
    const char* name;
    PartyAttribute from;
    const char* control;  // "right", "left" or a tab's team number
    PartyAttribute to;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const TeamSwitchCase& c, std::ostream* out) { *out << c.name; }

class PartyTeamSwitch : public PartyViewLook, public testing::WithParamInterface<TeamSwitchCase> {};

TEST_P(PartyTeamSwitch, ShowsTheNextTeamAndLightsOnlyItsTab) {
    const TeamSwitchCase& c = GetParam();
    Party& view = OpenParty(c.from);
    ASSERT_EQ(view.GetNowPartyAttribute(), c.from);
    const std::string control = c.control;
    // Anything other than the two arrow words is read as a team number, so "5" presses Earth's
    // tab. Other text would make stoi throw.
    if (control == "right") Press(view.NodeGroup().RightArrow);
    else if (control == "left") Press(view.NodeGroup().LeftArrow);
    else Press(view.NodeGroup().Teams.at(static_cast<PartyAttribute>(std::stoi(control))).Tab);
    EXPECT_EQ(view.GetNowPartyAttribute(), c.to);
    // One entry without a suffix means the tab left behind has lost all three marks and the new
    // one has gained them.
    EXPECT_EQ(LitTeams(), std::vector<std::string>{std::to_string(static_cast<int32_t>(c.to))});
    // The shown team is the view's own state; the user's current team still names the one it was
    // opened on.
    EXPECT_EQ(SaveData::User()->CurrentPartyAttribute(), c.from) << "switching saves nothing";
}

// The teams run Free_1, Free_2, Fire, Water, Earth, Wind as 1 to 6. Both ends are covered, since a
// plain step would give 7 from Wind and 0 from Free_1.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyTeamSwitch,
    testing::Values(TeamSwitchCase{"RightOnWindWrapsToFree1", PartyAttribute::Wind, "right", PartyAttribute::Free_1},
                    TeamSwitchCase{"LeftOnFree1WrapsToWind", PartyAttribute::Free_1, "left", PartyAttribute::Wind},
                    TeamSwitchCase{"RightOnFire", PartyAttribute::Fire, "right", PartyAttribute::Water},
                    TeamSwitchCase{"LeftOnFire", PartyAttribute::Fire, "left", PartyAttribute::Free_2},
                    TeamSwitchCase{"TheEarthTab", PartyAttribute::Free_1, "5", PartyAttribute::Earth}),
    [](const testing::TestParamInfo<TeamSwitchCase>& info) { return std::string(info.param.name); });

TEST_F(PartyViewLook, ACurrentTeamThatIsNoneOfTheSixShowsFree1) {
    // The teams are numbered 1 to 6, so 9 has neither a tab nor rows. The view falls back to the
    // first team and logs it.
    Party& view = OpenParty(static_cast<PartyAttribute>(9));
    EXPECT_EQ(view.GetNowPartyAttribute(), PartyAttribute::Free_1);
    EXPECT_NE(Logged().find("is none of the six"), std::string::npos) << Logged();
}

struct BlessingCase {
    const char* name;
    PartyAttribute shown;
    const char* text;
};

void PrintTo(const BlessingCase& c, std::ostream* out) { *out << c.name; }

class PartyBlessing : public PartyViewLook, public testing::WithParamInterface<BlessingCase> {};

TEST_P(PartyBlessing, IsTheLeadersStonesMainPassive) {
    OwnSome();
    Put(0, 1, 2);  // Free_1: a leader with the water stone
    Put(4, 2);     // Free_2: a leader without a stone
    // Fire's team is empty.
    Party& view = OpenParty();
    // Every case first shows Free_1 with its text in place. The empty team's case depends on that,
    // since it has to find a text already there to keep.
    ASSERT_EQ(TextOf(view.NodeGroup().ElementBlessText), "攻撃力が少し上がる。(石の力)") << "on one line, as the stone panels show it";
    view.PartyNameChange(GetParam().shown);
    EXPECT_EQ(TextOf(view.NodeGroup().ElementBlessText), GetParam().text);
}

// A leader without a stone and a team without a leader are treated differently: the first replaces
// the text, the second leaves the previous team's text standing.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyBlessing,
    testing::Values(BlessingCase{"WithAStone", PartyAttribute::Free_1, "攻撃力が少し上がる。(石の力)"},
                    BlessingCase{"WithoutAStoneItIsEmpty", PartyAttribute::Free_2, ""},
                    BlessingCase{"AnEmptyTeamKeepsTheOneBefore", PartyAttribute::Fire, "攻撃力が少し上がる。(石の力)"}),
    [](const testing::TestParamInfo<BlessingCase>& info) { return std::string(info.param.name); });

TEST_F(PartyViewLook, StatPanelsShownStayShownAcrossATeamSwitch) {
    OwnSome();
    Put(0, 1, 1, 1);
    Put(4, 2, 2, 2, 3);
    Party& view = OpenParty();
    CharacterColumn& leader = Column(PartyRole::Leader);
    // The panels are looked up again after each change and not held, because a switch of team
    // rebuilds them.
    ASSERT_NE(leader.StatusOfElementStone(), nullptr);
    EXPECT_FALSE(leader.StatusOfElementStone()->GetObject().ActiveSelf()) << "hidden at start";
    Press(view.NodeGroup().StatusButton);
    EXPECT_TRUE(view.IsStatusActive());
    EXPECT_TRUE(leader.StatusOfElementStone()->GetObject().ActiveSelf());
    ASSERT_NE(leader.StatusOfEquipment(1), nullptr);
    EXPECT_TRUE(leader.StatusOfEquipment(1)->GetObject().ActiveSelf());
    Press(view.NodeGroup().RightArrow);
    // Slot numbers start at 1. The second panel is new to this column, as Free_1's leader wears
    // one piece, so it shows that the flag reaches panels made after the button was pressed.
    ASSERT_NE(leader.StatusOfEquipment(2), nullptr) << "Free_2's leader wears two pieces";
    // The casts bring two panel types to their common base, as a braced list in a range-for needs
    // a single element type.
    for (const auto* panel : {static_cast<const ViewBase*>(leader.StatusOfElementStone()),
                              static_cast<const ViewBase*>(leader.StatusOfEquipment(1)),
                              static_cast<const ViewBase*>(leader.StatusOfEquipment(2))})
        EXPECT_TRUE(panel->GetObject().ActiveSelf()) << "the rebuilt panels take the flag";
    // Free_2 has no members in these places, yet their columns carry the flag, ready for a team
    // that fills them.
    for (const PartyRole role : {PartyRole::Second, PartyRole::Third, PartyRole::Sub})
        EXPECT_TRUE(Column(role).IsStatusActive());
    Press(view.NodeGroup().StatusButton);
    EXPECT_FALSE(leader.StatusOfEquipment(2)->GetObject().ActiveSelf());
}

TEST_F(PartyViewLook, AMemberWithoutACharacterShowsFiveEmptySlotsAndOnlyItsCharacterSlotTakesATap) {
    OwnSome();
    Put(0, 1, 1, 1, 2);
    OpenParty();
    // Only row 0 was filled, so this column shows row 1 with nothing in it.
    const CharacterColumn& second = Column(PartyRole::Second);
    EXPECT_FALSE(second.IsCharacter());
    for (const CharacterColumnType type :
         {CharacterColumnType::Character, CharacterColumnType::ElementStone, CharacterColumnType::Equipment_1,
          CharacterColumnType::Equipment_2, CharacterColumnType::Equipment_3})
        EXPECT_EQ(SlotState(second, type), "empty") << static_cast<int32_t>(type);
    EXPECT_TRUE(second.OpenPartyEdit(CharacterColumnType::Character));
    EXPECT_FALSE(second.OpenPartyEdit(CharacterColumnType::ElementStone));
    EXPECT_FALSE(second.OpenPartyEdit(CharacterColumnType::Equipment_2));
    // Counted before the tap on the leader's slot further down, so the number covers the three
    // attempts on the empty member alone.
    EXPECT_EQ(PopupsOf<PartyEdit>().size(), 1u) << "the character slot's picker alone";

    const CharacterColumn& leader = Column(PartyRole::Leader);
    EXPECT_EQ(SlotState(leader, CharacterColumnType::Character), "filled");
    EXPECT_EQ(SlotState(leader, CharacterColumnType::ElementStone), "filled");
    EXPECT_EQ(SlotState(leader, CharacterColumnType::Equipment_2), "filled");
    EXPECT_EQ(SlotState(leader, CharacterColumnType::Equipment_3), "empty");
    EXPECT_TRUE(leader.OpenPartyEdit(CharacterColumnType::Equipment_3)) << "a member's empty slot takes a tap";
    ASSERT_NE(leader.ThumCharacter(), nullptr);
    EXPECT_EQ(leader.ThumCharacter()->GetObject().SiblingIndex(), 0u) << "the card is the holder's first child";
}

TEST_F(PartyViewLook, AColumnIsBuiltOnceWhenThePartyOpensAndEachRefreshRebuildsIt) {
    OwnSome();
    Put(0, 0);
    Put(1, 1, 1, 1);
    // Made by hand and not through OpenParty, which steps two frames: a card built twice would
    // have lost its discarded copy by then and the count would miss it.
    SaveData::User()->SetCurrentPartyAttribute(PartyAttribute::Free_1);
    party = ViewBase::CreateView<Party>(Party::BundlePath, Party::TemplatePath, &MainCanvas());
    ASSERT_NE(party, nullptr);
    // Before the frame ends a discarded card or stone still hangs, hidden, under its holder.
    EXPECT_EQ(party->GetObject().GetComponentsInChildren<Thum205x302>(true).size(), 1u) << "one card, built once";
    // Stone and piece share this thumbnail type, so one of each makes two; a second build in the
    // same frame would show as four.
    EXPECT_EQ(party->GetObject().GetComponentsInChildren<Thum205x115>(true).size(), 2u)
        << "the stone and the piece, built once";
    CharacterColumn& leader = Column(PartyRole::Leader);
    const Thum205x302* opened = leader.ThumCharacter();
    ASSERT_NE(opened, nullptr) << "the set-up's compaction moved character 1 up to the leader";
    test.Step(2);
    // The two frames run the view's start; the same pointer shows that starting does not draw the
    // columns a second time.
    EXPECT_EQ(leader.ThumCharacter(), opened) << "the opening frames keep the card";
    EXPECT_EQ(SlotState(leader, CharacterColumnType::ElementStone), "filled");
    EXPECT_EQ(SlotState(Column(PartyRole::Second), CharacterColumnType::Character), "empty");

    // No frame is stepped from here on. A discarded card lives until the frame ends, so its
    // address cannot be reused and a different pointer does mean a new card.
    party->Refresh();
    const Thum205x302* redrawn = leader.ThumCharacter();
    EXPECT_NE(redrawn, opened) << "a refresh builds the card anew";
    const Thum205x115* stone = leader.ThumElementStone();
    ASSERT_NE(stone, nullptr);
    // Only the stone changes, from 1 to 2, and the second refresh falls in the same frame as the
    // first, so a refresh limited to one a frame would fail here.
    Put(0, 1, 2, 1);
    party->Refresh();
    ASSERT_NE(leader.ThumElementStone(), nullptr);
    EXPECT_NE(leader.ThumElementStone(), stone) << "an edit in the same frame redraws";
    EXPECT_NE(leader.ThumCharacter(), redrawn);
}

TEST_F(PartyViewLook, EquipmentThumbnailsNeverShowTheEquippedMark) {
    OwnSome();
    // All three slots are filled, with no stone, so the loop meets each piece that could carry the
    // mark.
    Put(0, 1, 0, 1, 2, 3);
    OpenParty();
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const Thum205x115* thum = Column(PartyRole::Leader).ThumEquipment(slot);
        ASSERT_NE(thum, nullptr) << slot;
        ASSERT_TRUE(thum->NodeGroup().EquipedIcon);
        EXPECT_FALSE(thum->NodeGroup().EquipedIcon->ActiveSelf()) << "worn, yet no mark in slot " << slot;
        EXPECT_TRUE(thum->HasStartedAppear());
    }
}

struct SlotLongPressCase {
    const char* name;
    CharacterColumnType slot;
    bool stillOwned;
    const char* opens;  // the popup's object name, or "" for none
};

void PrintTo(const SlotLongPressCase& c, std::ostream* out) { *out << c.name; }

class PartySlotLongPress : public PartyViewLook, public testing::WithParamInterface<SlotLongPressCase> {};

TEST_P(PartySlotLongPress, OpensTheDetailOfWhatTheRowHolds) {
    const SlotLongPressCase& c = GetParam();
    OwnSome();
    Put(0, 1, 1, 2);
    OpenParty();
    // Entry 1 of the list is piece 2, the one in the leader's first slot. The row keeps the id and
    // nothing is redrawn, so the slot still looks filled while the record behind it is gone.
    if (!c.stillOwned) SaveData::EquipmentList().erase(SaveData::EquipmentList().begin() + 1);
    const auto& nodes = Column(PartyRole::Leader).NodeGroup().Slots.at(c.slot);
    ASSERT_TRUE(nodes.ThumButton);
    EXPECT_TRUE(nodes.ThumButton->GetObject().ActiveSelf()) << "the slot shows as filled";
    nodes.ThumButton->onLongPress().Raise();
    test.Step();
    std::vector<std::string> opened;
    // Every open popup is gathered by object name, so an extra popup fails the case just as a
    // wrong one does.
    for (const PopupBase* popup : PopupsOf<PopupBase>()) opened.push_back(popup->GetObject().Name());
    EXPECT_EQ(opened, std::string(c.opens).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartySlotLongPress,
    testing::Values(
        SlotLongPressCase{"TheCharacter", CharacterColumnType::Character, true, "CharacterDetail(Clone)"},
        SlotLongPressCase{"TheStone", CharacterColumnType::ElementStone, true, "ElementStoneDetail(Clone)"},
        SlotLongPressCase{"AnOwnedPiece", CharacterColumnType::Equipment_1, true, "EquipmentDetail(Clone)"},
        SlotLongPressCase{"APieceNoLongerOwnedOpensNothing", CharacterColumnType::Equipment_1, false, ""}),
    [](const testing::TestParamInfo<SlotLongPressCase>& info) { return std::string(info.param.name); });

TEST_F(PartyViewLook, RecommendFillsTheShownTeamAsAnUnsavedEdit) {
    OwnSome();
    // Character 1 already leads Free_2, to show that a recommendation may use a member of another
    // team and leaves that team's row alone.
    Put(4, 1);
    Party& view = OpenParty(PartyAttribute::Fire);
    ASSERT_FALSE(SaveOn(view));
    // Worked out before the press, so the expected rows cannot be affected by what the press
    // writes.
    const auto expected = Party::GetRecommendParties(PartyAttribute::Fire);
    Press(view.NodeGroup().RecommendButton);
    // Fire is team 3, so its rows are 8 to 11.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(RowOf(8 + i), party_testing::RowText(expected[i])) << i;
    // Piece 3, the second sword, is not used and the last place stays at 0.
    EXPECT_EQ(RowOf(8), "1/1/1/2/0") << "the fire character, the fire stone, the sword and the cloak";
    EXPECT_EQ(RowOf(4), "1/0/0/0/0") << "Free_2 shares its member";
    EXPECT_TRUE(SaveOn(view));
    ASSERT_NE(Column(PartyRole::Leader).ThumEquipment(2), nullptr) << "the columns are redrawn";
}

struct ConfirmCase {
    const char* name;
    bool yes;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

class PartyLeaveConfirm : public PartyViewLook, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(PartyLeaveConfirm, YesRestoresAllSixTeamsNoKeepsTheEdits) {
    OwnSome();
    Put(0, 1, 1, 1);
    Party& view = OpenParty();
    // Edits on Free_1 and, switched to it, Wind.
    Put(1, 2, 2);
    view.PartyNameChange(PartyAttribute::Wind);
    // Put writes the rows directly, so the Refresh below is what brings the Save button up to
    // date. Neither edit leaves a gap, so that refresh moves nothing and the No case can expect
    // the rows exactly as laid here.
    Put(20, 2, 0, 3);
    view.Refresh();
    ASSERT_TRUE(view.IsChangeParty());
    view.ExitExec();
    test.Step();
    std::vector<CommonPopup*> confirms = PopupsOf<CommonPopup>();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0]->MiddleNode(), CommonPopupMiddleNode::PartyExitConfirm);
    // Held as a Ref because the popup is destroyed once it has closed; a plain pointer would
    // dangle while the steps below wait for it to go.
    const engine::Ref<CommonPopup> confirm = confirms[0];
    if (GetParam().yes) confirm->InvokeClickYesEvent();
    else confirm->InvokeClickNoEvent();
    EXPECT_TRUE(StepUntilGone(confirm));
    if (GetParam().yes) {
        // Free_1 is not on screen when Yes is pressed, so its row coming back shows that the
        // backup covers more than the shown team.
        EXPECT_EQ(RowOf(1), "0/0/0/0/0");
        EXPECT_EQ(RowOf(20), "0/0/0/0/0");
        EXPECT_FALSE(view.IsChangeParty());
        EXPECT_FALSE(SaveOn(view));
    } else {
        EXPECT_EQ(RowOf(1), "2/2/0/0/0");
        EXPECT_EQ(RowOf(20), "2/0/3/0/0");
        EXPECT_TRUE(view.IsChangeParty());
        EXPECT_TRUE(SaveOn(view));
    }
    // This row was laid before the view opened and is part of the backup, so both answers leave it
    // alone.
    EXPECT_EQ(RowOf(0), "1/1/1/0/0");
    EXPECT_EQ(view.GetNowPartyAttribute(), PartyAttribute::Wind) << "the shown team stays";
}

INSTANTIATE_TEST_SUITE_P(Table, PartyLeaveConfirm, testing::Values(ConfirmCase{"Yes", true}, ConfirmCase{"No", false}),
                         [](const testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

TEST_F(PartyViewLook, NothingUnsavedLeavesWithoutAsking) {
    // No row was filled, so the first compaction changes nothing and the rows match the backup
    // from the start.
    Party& view = OpenParty();
    view.ExitExec();
    test.Step();
    EXPECT_TRUE(PopupsOf<CommonPopup>().empty());
}

TEST_F(PartyViewLook, AShortTeamListShowsWhatItHasAndBreaksNothing) {
    OwnSome();
    // Free_2 owns rows 4 to 7 and now has just the first two. The list is cut before the view
    // opens, so the backup is short as well.
    SaveData::PartyList().resize(6);
    // Row 4 holds a stone and a piece but no character. Compaction drops them and does not merge
    // them into the member that moves up: row 5, "2/2/0/0/3", arrives in row 4 as "2/2/3/0/0".
    Put(4, 0, 1, 2);
    Put(5, 2, 2, 0, 0, 3);
    Party& view = OpenParty(PartyAttribute::Free_2);
    EXPECT_EQ(RowOf(4), "2/2/3/0/0");
    EXPECT_EQ(RowOf(5), "0/0/0/0/0");
    EXPECT_TRUE(Column(PartyRole::Leader).IsCharacter());
    EXPECT_FALSE(Column(PartyRole::Third).IsCharacter());
    // A recommendation writes four rows. Rows 4 and 5 take theirs, while 6 and 7 are refused with
    // a log entry and the list does not grow.
    Press(view.NodeGroup().RecommendButton);
    EXPECT_EQ(SaveData::PartyList().size(), 6u);
    EXPECT_NE(Logged().find("the write is dropped"), std::string::npos) << "the rows past the end";
    // Restoring has to work from a backup of six rows as well.
    view.RestoreBackupPartyList();
    // Two steps go from Free_2 over Fire to Water, whose rows start at 12. Neither team has a row
    // in the list, so the columns and the power are worked out from nothing.
    Press(view.NodeGroup().RightArrow);
    Press(view.NodeGroup().RightArrow);
    EXPECT_EQ(view.GetNowPartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(TextOf(view.NodeGroup().PowerText), "0");
}

}  // namespace
