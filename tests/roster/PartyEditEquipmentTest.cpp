// The member picker's equipment mode and its two confirmations on the sample templates: the slots, the
// category rule, moves from the team's other members through the change confirmation, Reset, the undo
// of a cancelled move, and the before-and-after confirmation whose OK writes the team rows.
#include "PartyEditFixture.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "roster/party/EquipmentChangeConfirm.h"
#include "roster/party/EquipmentConfirm.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using party_testing::PartyEditTest;
using roster_testing::Archer;
using roster_testing::Cloak;
using roster_testing::Hero;
using roster_testing::OwnCharacter;
using roster_testing::OwnPiece;
using roster_testing::Swordsman;
using roster_testing::Sword;

constexpr int32_t FineSword = 30002;  // a weapon too
constexpr int32_t MageHat = 30004;    // head

// Plays the picker as a player would, through buttons and grid taps, with the picker itself opened
// by the inherited Pick. Set-up order matters: own the pieces, put the team rows, then pick.
class PartyEditEquipment : public PartyEditTest {
protected:
    /// Characters 1 to 3; pieces 1 Sword, 2 Cloak, 3 Sword, 4 Hat, 5 Fine Sword.
    void OwnSome() {
        OwnCharacter(1, Swordsman, 10);
        OwnCharacter(2, Archer, 10);
        OwnCharacter(3, Hero, 10);
        // Pieces 1, 3 and 5 are all weapons, which gives the category rule two rivals to dim once
        // one of them is worn; 2 and 4 are of other categories.
        OwnPiece(1, Sword, 5);
        OwnPiece(2, Cloak, 5);
        OwnPiece(3, Sword, 3);
        OwnPiece(4, MageHat, 4);
        OwnPiece(5, FineSword, 2);
    }
    // Throws for an unknown id because a reference has no empty value; the test then fails at the
    // lookup.
    static const SaveEquipment& PieceOf(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return *piece;
        throw std::out_of_range("no piece");
    }
    /// The popup of the type under the popup root once its listener is attached; nullptr without one.
    template <typename View>
    View* Answerable() {
        // Looks before it steps, so a popup that is ready at once costs no frame; gives up after
        // 60 frames.
        for (int frame = 0; frame < 60; ++frame) {
            for (View* view : PopupsOf<View>())
                if (view->GetObject().ActiveSelf() && view->GetInputListener()) return view;
            test.Step();
        }
        return nullptr;
    }
    /// Popups of the type not on their way out.
    template <typename View>
    size_t OpenCount() {
        // A closing popup still hangs under the root while its out animation runs, so it has to be
        // left out for "none open" to hold right after an answer.
        size_t count = 0;
        for (View* view : PopupsOf<View>())
            if (!view->IsRunningDisappearEnumeartor()) ++count;
        return count;
    }
    void Slot(char letter) {
        // 'A' adds 0 and 'C' adds 2 to Equipment_1, which relies on the three slot columns having
        // consecutive values.
        const auto slot = static_cast<CharacterColumnType>(static_cast<int32_t>(CharacterColumnType::Equipment_1) + (letter - 'A'));
        const auto& button = picker->NodeGroup().EquipmentNode.SelectButton.at(slot);
        // The selected slot hides its own button, so a script that selects the slot already open
        // stops here. The assertion leaves just this method; callers must wrap it to stop the
        // test.
        ASSERT_TRUE(roster_testing::Active(button)) << "slot " << letter << "'s button is hidden";
        Press(button);
    }
    /// Runs one step of a script: "A", "B", "C" select a slot; "tap N" taps piece N; "change ok",
    /// "change cancel" answer the change confirmation; "reset"; "decide"; "ok" answers the
    /// before-and-after confirmation; "dimmed N", "reset off", "no confirm", "no change" check.
    void Run(const std::string& step) {
        // One-word steps leave the second word empty, which is how "reset" is told from "reset
        // off" further down. A verb of one letter is taken as a slot before anything else is
        // compared.
        std::istringstream words(step);
        std::string verb, what;
        words >> verb >> what;
        if (verb.size() == 1) return Slot(verb[0]);
        if (verb == "tap") return TapGrid(std::stoi(what));
        if (verb == "change") {
            EquipmentChangeConfirm* confirm = Answerable<EquipmentChangeConfirm>();
            ASSERT_NE(confirm, nullptr) << "no change confirmation";
            // Any word other than "ok" presses Cancel.
            Press(what == "ok" ? confirm->NodeGroup().OkButton : confirm->NodeGroup().CancelButton);
            test.Step();
            return;
        }
        if (verb == "reset" && what.empty()) return Reset();
        if (verb == "decide") {
            Decide();
            test.Step();
            return;
        }
        if (verb == "ok") {
            EquipmentConfirm* confirm = Answerable<EquipmentConfirm>();
            ASSERT_NE(confirm, nullptr) << "no before-and-after confirmation";
            Press(confirm->NodeGroup().OkButton);
            test.Step();
            return;
        }
        if (verb == "dimmed") {
            Thum205x115Extend* thum = Grid(std::stoi(what));
            ASSERT_NE(thum, nullptr);
            EXPECT_TRUE(Dimmed(*thum)) << what;
            return;
        }
        if (verb == "reset" && what == "off") {
            EXPECT_FALSE(ResetOn());
            return;
        }
        // Checks the present moment without stepping, so it says that the step before it opened
        // nothing at once.
        if (verb == "no" && what == "confirm") {
            EXPECT_EQ(OpenCount<EquipmentConfirm>(), 0u);
            return;
        }
        if (verb == "no" && what == "change") {
            EXPECT_EQ(OpenCount<EquipmentChangeConfirm>(), 0u);
            return;
        }
        // A misspelt step fails here instead of passing unnoticed.
        FAIL() << "unknown step " << step;
    }
};

// One script against the team rows. In "0:1/0/1/2/0" row 0 holds character 1 without a stone,
// piece 1 in slot A, piece 2 in slot B and nothing in slot C.
struct SlotCase {
    // Used as the test name's suffix: unique, letters and digits only.
    const char* name;
    std::vector<std::string> rows;  ///< rows 0 to 7 as "index:character/stone/1/2/3"
    CharacterColumnType opened;
    PartyRole member;
    std::vector<std::string> steps;
    // Rows that are not listed here are not compared, so a case that moves a piece must list both
    // the giver and the taker.
    std::vector<std::string> after;  ///< "index:row" after the last step
};

void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class PartyEditSlots : public PartyEditEquipment, public testing::WithParamInterface<SlotCase> {
protected:
    // "1:2/0/1/0/0" gives index 1 and the values 2, 0, 1, 0, 0. Numbers left off the end stay 0.
    static void PutText(const std::string& text) {
        const auto colon = text.find(':');
        const auto index = static_cast<std::size_t>(std::stoi(text.substr(0, colon)));
        int32_t v[5] = {0, 0, 0, 0, 0};
        std::istringstream parts(text.substr(colon + 1));
        std::string part;
        for (int i = 0; i < 5 && std::getline(parts, part, '/'); ++i) v[i] = std::stoi(part);
        Put(index, v[0], v[1], v[2], v[3], v[4]);
    }
};

TEST_P(PartyEditSlots, WriteTheTeamRowsAfterOk) {
    OwnSome();
    for (const std::string& row : GetParam().rows) PutText(row);
    Pick(GetParam().opened, GetParam().member);
    for (const std::string& step : GetParam().steps) {
        SCOPED_TRACE(step);
        // Each step builds on the screen the one before it left, so the script stops at the first
        // fatal failure.
        ASSERT_NO_FATAL_FAILURE(Run(step));
    }
    for (const std::string& row : GetParam().after) {
        // Rows are compared as text: "0:1/0/1/2/0" expects row 0 to read "1/0/1/2/0".
        const auto colon = row.find(':');
        EXPECT_EQ(RowOf(static_cast<std::size_t>(std::stoi(row.substr(0, colon)))), row.substr(colon + 1)) << row;
    }
    // Depending on the frame, the picker is either already destroyed or still playing its out
    // animation; both count as closed.
    EXPECT_TRUE(!picker || picker->IsRunningDisappearEnumeartor()) << "OK closes the picker";
}

using PickerColumn = CharacterColumnType;
using PickerRole = PartyRole;

// In the first case slot A holds weapon 1, so taps on weapons 3 and 5 do nothing for slot B and
// just the cloak, 2, lands. After a cancelled move the first decide opens no confirmation and the
// second does, hence two in that script. Reset follows what the slot held when the picker opened:
// slot B, empty then, keeps it off even after piece 2 is put in. Row 4 is of another team, so
// piece 1 may be worn there and in row 0 together.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyEditSlots,
    testing::Values(
        SlotCase{"AWeaponInSlotADimsEveryWeaponForSlotB", {"0:1/0/1/0/0"}, PickerColumn::Equipment_2, PickerRole::Leader,
                 {"dimmed 3", "dimmed 5", "tap 3", "tap 5", "tap 2", "decide", "ok"}, {"0:1/0/1/2/0"}},
        SlotCase{"RechoosingTheSamePieceKeepsIt", {"0:1/0/1/0/0"}, PickerColumn::Equipment_1, PickerRole::Leader,
                 {"tap 1", "no change", "decide", "ok"}, {"0:1/0/1/0/0"}},
        SlotCase{"ResetOnSlotCEmptiesIt", {"0:1/0/1/2/4"}, PickerColumn::Equipment_3, PickerRole::Leader, {"reset", "decide", "ok"},
                 {"0:1/0/1/2/0"}},
        SlotCase{"AMoveFromTheSecondAcceptedThenResetLeavesNeitherWearingIt", {"0:1/0/0/0/0", "1:2/0/1/0/0"},
                 PickerColumn::Equipment_1, PickerRole::Leader, {"tap 1", "change ok", "reset", "decide", "ok"},
                 {"0:1/0/0/0/0", "1:2/0/0/0/0"}},
        SlotCase{"AMoveFromTheSecondAcceptedMovesIt", {"0:1/0/0/0/0", "1:2/0/1/0/0"}, PickerColumn::Equipment_1, PickerRole::Leader,
                 {"tap 1", "change ok", "decide", "ok"}, {"0:1/0/1/0/0", "1:2/0/0/0/0"}},
        SlotCase{"SlotAAcceptedAndSlotBCancelledTakeTwoDecides", {"0:1/0/0/0/0", "1:2/0/1/2/0"}, PickerColumn::Equipment_1,
                 PickerRole::Leader,
                 {"tap 1", "change ok", "B", "tap 2", "change cancel", "decide", "no confirm", "decide", "ok"},
                 {"0:1/0/1/0/0", "1:2/0/0/2/0"}},
        SlotCase{"DecideWithoutAChangeRewritesTheSameIds", {"0:1/0/1/2/4", "1:2/0/3/0/0"}, PickerColumn::Equipment_2, PickerRole::Leader,
                 {"decide", "ok"}, {"0:1/0/1/2/4", "1:2/0/3/0/0"}},
        SlotCase{"ASlotEmptyAtOpeningKeepsResetOff", {"0:1/0/1/0/0"}, PickerColumn::Equipment_1, PickerRole::Leader,
                 {"B", "tap 2", "A", "B", "reset off", "decide", "ok"}, {"0:1/0/1/2/0"}},
        SlotCase{"APieceWornInAnotherTeamIsChosenWithoutAConfirmationAndStaysWornThere",
                 {"0:1/0/0/0/0", "4:3/0/1/0/0"}, PickerColumn::Equipment_1, PickerRole::Leader, {"tap 1", "no change", "decide", "ok"},
                 {"0:1/0/1/0/0", "4:3/0/1/0/0"}},
        SlotCase{"TheSecondMemberTakesTheLeadersPieceInItsOwnSlot", {"0:1/0/1/0/0", "1:2/0/0/0/0"}, PickerColumn::Equipment_3,
                 PickerRole::Second, {"tap 1", "change ok", "decide", "ok"}, {"0:1/0/0/0/0", "1:2/0/0/0/1"}}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(PartyEditEquipment, TheOpenedSlotIsSelectedAndOnlyTheOtherSlotButtonsShow) {
    OwnSome();
    // Row 0: character 1, no stone, piece 1 in slot A, piece 2 in slot B, slot C empty. The three
    // slots thus show a filled one, the selected one and an empty one.
    Put(0, 1, 0, 1, 2, 0);
    Pick(PickerColumn::Equipment_2, PickerRole::Leader);
    const auto& nodes = picker->NodeGroup().EquipmentNode;
    EXPECT_TRUE(roster_testing::Active(nodes.SelectButton.at(PickerColumn::Equipment_1)));
    EXPECT_FALSE(roster_testing::Active(nodes.SelectButton.at(PickerColumn::Equipment_2)));
    EXPECT_TRUE(roster_testing::Active(nodes.SelectButton.at(PickerColumn::Equipment_3)));
    // On because slot B was filled at opening; slot C, empty, turns it off below.
    EXPECT_TRUE(ResetOn());
    EXPECT_TRUE(roster_testing::Active(picker->NodeGroup().ResultTop.at(PickerColumn::Equipment_2)));
    ASSERT_NE(picker->GetSelectEquipmentThum(PickerColumn::Equipment_1), nullptr);
    // A filled slot that is not selected keeps its thumbnail but hides it, while an empty slot has
    // no thumbnail at all, so nullptr and inactive mean different things here.
    EXPECT_FALSE(picker->GetSelectEquipmentThum(PickerColumn::Equipment_1)->GetObject().ActiveSelf());
    EXPECT_TRUE(picker->GetSelectEquipmentThum(PickerColumn::Equipment_2)->GetObject().ActiveSelf());
    EXPECT_EQ(picker->GetSelectEquipmentThum(PickerColumn::Equipment_3), nullptr);
    ASSERT_NO_FATAL_FAILURE(Slot('C'));
    EXPECT_FALSE(ResetOn());
    // Selecting slot C hides slot B's thumbnail in turn.
    EXPECT_FALSE(picker->GetSelectEquipmentThum(PickerColumn::Equipment_2)->GetObject().ActiveSelf());
}

TEST_F(PartyEditEquipment, TheGridMarksOtherMembersPiecesTheChosenOnesAndDimsTheTakenCategories) {
    OwnSome();
    Put(0, 1, 0, 1, 2, 0);
    // The second member wears piece 3, a weapon like the leader's piece 1. That earns it a role
    // label but no dimming, because slot A is the selected slot and its own category stays open to
    // it.
    Put(1, 2, 0, 3, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    EXPECT_EQ(RoleLabelOf(*Grid(3)), PickerRole::Second);
    EXPECT_FALSE(Dimmed(*Grid(3))) << "slot A itself may take another weapon";
    EXPECT_TRUE(Marked(*Grid(1))) << "slot A's choice";
    EXPECT_TRUE(EquipmentLabelShown(*Grid(1)));
    EXPECT_FALSE(Marked(*Grid(2))) << "slot B's choice is labelled but not the selected slot's";
    EXPECT_TRUE(EquipmentLabelShown(*Grid(2)));
    // Slot B's cloak blocks its category for slot A, so even the chosen cloak itself is dimmed.
    EXPECT_TRUE(Dimmed(*Grid(2))) << "its category is slot B's";
    // The hat is the control: nobody wears it and no other slot holds its category, so it carries
    // no mark.
    EXPECT_FALSE(Dimmed(*Grid(4)));
    EXPECT_FALSE(EquipmentLabelShown(*Grid(4)));
}

TEST_F(PartyEditEquipment, ReChoosingTheSamePieceRemembersItAsTheReplacedChoice) {
    OwnSome();
    Put(0, 1, 0, 1, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    // Empty until the first tap, although slot A already holds piece 1 from the team row.
    EXPECT_EQ(picker->PrevEquipment(), nullptr);
    TapGrid(1);
    ASSERT_NE(picker->PrevEquipment(), nullptr);
    // The tap replaces piece 1 with piece 1: the choice looks unchanged, but the replaced one is
    // now remembered.
    EXPECT_EQ(picker->PrevEquipment()->id, 1);
    EXPECT_EQ(IdOf(*picker->GetSelectEquipmentThum(PickerColumn::Equipment_1)), 1);
}

TEST_F(PartyEditEquipment, CancellingAMoveGivesTheSlotItsFormerChoiceBackAndCopiesTheTeamAfresh) {
    OwnSome();
    // The leader starts with piece 3 and wants piece 1 from the second member. The tap works on a
    // copy of the team, so there are three states to tell apart: the slot's choice, the copy and
    // the saved rows.
    Put(0, 1, 0, 3, 0, 0);
    Put(1, 2, 0, 1, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    TapGrid(1);
    // Read before the confirmation is answered: the piece leaves the second member's copied row at
    // the tap, not at the OK.
    EXPECT_EQ(party_testing::RowText(picker->EquipmentCheckPartyList()[1]), "2/0/0/0/0") << "taken in the copy";
    ASSERT_NO_FATAL_FAILURE(Run("change cancel"));
    EXPECT_EQ(IdOf(*picker->GetSelectEquipmentThum(PickerColumn::Equipment_1)), 3);
    EXPECT_TRUE(ResetOn());
    // The cancel has to put piece 1 back in the copy as well as piece 3 in the slot; otherwise the
    // copy would show the second member without a piece that was not moved.
    EXPECT_EQ(party_testing::RowText(picker->EquipmentCheckPartyList()[1]), "2/0/1/0/0");
    EXPECT_EQ(RowOf(1), "2/0/1/0/0") << "nothing written";
}

// Looks at the before-and-after confirmation itself: Left holds the totals before, Right those
// after with their arrows.
class PartyEditConfirm : public PartyEditEquipment {
protected:
    // Presses decide and waits until the confirmation can be answered, but leaves the answer to
    // the test.
    EquipmentConfirm& OpenConfirm() {
        Decide();
        EquipmentConfirm* confirm = Answerable<EquipmentConfirm>();
        EXPECT_NE(confirm, nullptr);
        return *confirm;
    }
    // Builds the expected text of one value: 0 to 12 gives "12 up", 12 to 0 gives "0 down", and
    // equal values give the bare number.
    static std::string Arrowed(int32_t before, int32_t after) {
        return std::to_string(after) + (after > before ? " up" : after < before ? " down" : "");
    }
    // A missing holder gives 99, a count no test here expects, so it cannot pass for an empty one.
    static size_t HeldIn(const EquipmentConfirm& confirm, PickerColumn slot) {
        const engine::Object* holder = confirm.NodeGroup().ThumPosition.at(slot).Get();
        return holder ? holder->GetComponentsInChildren<Thum205x115Extend>().size() : 99;
    }
};

TEST_F(PartyEditConfirm, AMemberWhoWoreNothingGetsZeroesBeforeAndUpArrowsForWhatThePieceRaises) {
    OwnSome();
    Put(0, 1);
    Pick(PickerColumn::Equipment_2, PickerRole::Leader);
    TapGrid(2);
    EquipmentConfirm& confirm = OpenConfirm();
    const SaveEquipment& cloak = PieceOf(2);
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Left), "0, 0, 0");
    // The expected values come from the owned piece, so a stat the cloak does not raise is
    // expected as a plain 0 without an arrow.
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Right),
              Arrowed(0, cloak.hp) + ", " + Arrowed(0, cloak.attack) + ", " + Arrowed(0, cloak.defense));
    EXPECT_EQ(HeldIn(confirm, PickerColumn::Equipment_1), 0u);
    EXPECT_EQ(HeldIn(confirm, PickerColumn::Equipment_2), 1u);
    EXPECT_EQ(HeldIn(confirm, PickerColumn::Equipment_3), 0u);
}

TEST_F(PartyEditConfirm, AnEmptiedSlotLeavesItsHolderEmptyWithDownArrowsForWhatThePieceGave) {
    OwnSome();
    Put(0, 1, 0, 1, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    // Takes off piece 1, the only one worn, so each total falls to 0; a stat the sword did not
    // give stays 0 and gets no arrow.
    Reset();
    EquipmentConfirm& confirm = OpenConfirm();
    const SaveEquipment& sword = PieceOf(1);
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Left),
              std::to_string(sword.hp) + ", " + std::to_string(sword.attack) + ", " + std::to_string(sword.defense));
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Right),
              Arrowed(sword.hp, 0) + ", " + Arrowed(sword.attack, 0) + ", " + Arrowed(sword.defense, 0));
    EXPECT_EQ(HeldIn(confirm, PickerColumn::Equipment_1), 0u);
    // The picker's own panel shows the same after-totals as the popup, arrows included.
    EXPECT_EQ(StatsOf(picker->NodeGroup().EquipmentNode.Right), StatsOf(confirm.NodeGroup().Right))
        << "the picker's panel agrees";
}

TEST_F(PartyEditConfirm, EqualTotalsShowNoArrows) {
    OwnSome();
    Put(0, 1, 0, 1, 2, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    // Decided without a tap, so both sides add up pieces 1 and 2.
    EquipmentConfirm& confirm = OpenConfirm();
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Left), StatsOf(confirm.NodeGroup().Right));
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Right).find(" up"), std::string::npos);
    EXPECT_EQ(StatsOf(confirm.NodeGroup().Right).find(" down"), std::string::npos);
    // Both worn pieces are still pictured even though nothing changed.
    EXPECT_EQ(HeldIn(confirm, PickerColumn::Equipment_1) + HeldIn(confirm, PickerColumn::Equipment_2), 2u);
}

TEST_F(PartyEditConfirm, CancelKeepsThePickerAndItsChoicesAndDecideOpensANewConfirmation) {
    OwnSome();
    Put(0, 1, 0, 1, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    TapGrid(3);
    EquipmentConfirm& first = OpenConfirm();
    const engine::Ref<EquipmentConfirm> firstRef = &first;
    Press(first.NodeGroup().CancelButton);
    // Answerable returns the first active popup with a listener, so the old confirmation must be
    // gone before a new one is looked for.
    ASSERT_TRUE(StepUntilGone(firstRef));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->IsRunningDisappearEnumeartor());
    EXPECT_EQ(IdOf(*picker->GetSelectEquipmentThum(PickerColumn::Equipment_1)), 3);
    // The choice, piece 3, lives in the picker alone until OK; the saved row still has piece 1.
    EXPECT_EQ(RowOf(0), "1/0/1/0/0");
    EquipmentConfirm& second = OpenConfirm();
    EXPECT_NE(&second, firstRef.Get());
    Press(second.NodeGroup().OkButton);
    // Checked without a step in between: the row is written during the click on OK.
    EXPECT_EQ(RowOf(0), "1/0/3/0/0");
}

TEST_F(PartyEditConfirm, TheBackKeyCancelsOnlyWhileTheConfirmationIsTopmost) {
    OwnSome();
    Put(0, 1, 0, 1, 0, 0);
    Pick(PickerColumn::Equipment_1, PickerRole::Leader);
    EquipmentConfirm& confirm = OpenConfirm();
    const engine::Ref<EquipmentConfirm> held = &confirm;
    PressBack();
    EXPECT_TRUE(StepUntilGone(held));
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->IsRunningDisappearEnumeartor()) << "the picker under it stays";
    // The same key now reaches the picker, since nothing lies above it any more. Neither press
    // writes the row.
    PressBack();
    EXPECT_TRUE(StepUntilGone(picker)) << "then the picker is the topmost";
    EXPECT_EQ(RowOf(0), "1/0/1/0/0");
}

}  // namespace
