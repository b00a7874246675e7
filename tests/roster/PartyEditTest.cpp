// The member picker's character and element-stone modes on the sample template: what opens it, the
// current and change thumbnails with their stats, Reset and Decide on the team rows, the voice after a
// change, the grid's marks, forms, sort buttons and rebuild after a sort, and the lazy fill of a long list.
#include "PartyEditFixture.h"

#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/Party.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SortedListScreens.h"
#include "ui/SortingOrder.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using party_testing::PartyEditTest;
using roster_testing::Archer;
using roster_testing::FlameStone;
using roster_testing::Hero;
using roster_testing::OwnCharacter;
using roster_testing::OwnStone;
using roster_testing::Swordsman;
using roster_testing::TextOf;

// Drives the member picker through taps and button presses and checks what follows in its own
// nodes, in the team rows and, for some tests, in the party view or the playing voices. A test
// first owns records and puts their ids into rows, then calls Pick, which shows the picker and
// steps until its grid is filled. TapGrid makes a pending choice; Decide carries it into the rows,
// while Close drops it. Rows read back as character/stone/piece 1/piece 2/piece 3, with 0 for an
// empty place. The stone fixtures derive from the character fixture to share its records and
// helpers.
constexpr int32_t PickerWaterStone = 20002;  // main passive with "<br>", change-main passive 2105
// The voice tests look for this one id, so they have to end with an Archer as the chosen
// character; another character's voice would go unnoticed.
constexpr const char* ArcherChangeVoice = "vo_c10002_organization_chara_change_01";

class PartyEditCharacters : public PartyEditTest {
protected:
    /// Swordsman 1, Archer 2, Hero 3; stones 1 and 2.
    void OwnSome() {
        // Character ids and stone ids overlap on purpose-free ground: they are separate lists, and
        // a picker's grid shows one kind, so Grid(2) is character 2 in the character picker and
        // stone 2 in the stone picker.
        OwnCharacter(1, Swordsman, 10);
        OwnCharacter(2, Archer, 20);
        OwnCharacter(3, Hero, 5);
        OwnStone(1, FlameStone, 1);
        OwnStone(2, PickerWaterStone, 4);
    }
    // Reads through picker at the time of the call, so Pick must have run first and the picker
    // must not be gone yet.
    const auto& CharacterNodes() const { return picker->NodeGroup().CharacterNode; }
    std::string Left() const { return StatsOf(CharacterNodes().Left); }
    std::string Right() const { return StatsOf(CharacterNodes().Right); }
    // Has to keep the order and the ", " separator of StatsOf, because the two strings are
    // compared whole. It carries no arrow suffix, so a match also proves that no arrow is active.
    static std::string StatsText(const SaveCharacter& c) {
        return std::to_string(c.hp) + ", " + std::to_string(c.attack) + ", " + std::to_string(c.defense);
    }
    // Returns a reference into the record held by SaveData, which stays valid while that record is
    // in the list. An unknown id throws, so a wrong set-up ends the test instead of comparing
    // against a made-up record.
    static const SaveCharacter& CharacterOf(int32_t id) {
        for (const auto& c : SaveData::CharacterList())
            if (c->id == id) return *c;
        throw std::out_of_range("no character");
    }
};

// Row 1, the Second of the first team, is left empty. The refused calls must return false and also
// leave no popup behind, which is why the popup list is checked between them and the accepted
// call.
TEST_F(PartyEditCharacters, AColumnWithoutACharacterOpensThePickerFromItsCharacterSlotOnly) {
    OwnSome();
    Put(0, 1);
    OpenParty();
    const CharacterColumn& second = Column(PartyRole::Second);
    EXPECT_TRUE(second.OpenPartyEdit(CharacterColumnType::ElementStone) == false);
    EXPECT_FALSE(second.OpenPartyEdit(CharacterColumnType::Equipment_1));
    EXPECT_TRUE(PopupsOf<PartyEdit>().empty());
    EXPECT_TRUE(second.OpenPartyEdit(CharacterColumnType::Character));
    ASSERT_EQ(PopupsOf<PartyEdit>().size(), 1u);
    PartyEdit& opened = *PopupsOf<PartyEdit>().front();
    EXPECT_EQ(opened.SelectType(), CharacterColumnType::Character);
    EXPECT_EQ(opened.GetPartyRole(), PartyRole::Second);
    // One picker serves all the modes, so besides the character top being active, the tops of the
    // other modes must be hidden.
    EXPECT_TRUE(roster_testing::Active(opened.NodeGroup().ResultTop.at(CharacterColumnType::Character)));
    EXPECT_FALSE(roster_testing::Active(opened.NodeGroup().ResultTop.at(CharacterColumnType::ElementStone)));
    EXPECT_FALSE(roster_testing::Active(opened.NodeGroup().ResultTop.at(CharacterColumnType::Equipment_1)));
}

TEST_F(PartyEditCharacters, AnEmptyMemberShowsZeroesWithResetOffAndDecideWritesZero) {
    OwnSome();
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    // Neither side has a thumbnail for an empty member, and the stats fall back to zeroes rather
    // than empty text.
    EXPECT_EQ(picker->OriginalThum(), nullptr);
    EXPECT_EQ(picker->ChangeThum(), nullptr);
    EXPECT_EQ(Left(), "0, 0, 0");
    EXPECT_EQ(Right(), "0, 0, 0") << "no arrows without a change";
    EXPECT_FALSE(ResetOn());
    EXPECT_EQ(GridIds().size(), 3u) << "every owned character";
    Decide();
    // Decide without a choice writes character 0 to the member's row, which leaves it empty, and
    // must not touch the leader's row 0.
    EXPECT_EQ(RowOf(1), "0/0/0/0/0");
    EXPECT_EQ(RowOf(0), "1/0/0/0/0");
    // Checked straight after Decide, while the picker still exists and is on its way out.
    EXPECT_TRUE(picker->IsRunningDisappearEnumeartor());
}

// With no other member in the team, resetting the leader would leave the team without a character.
// The rule looks at the rows, not at the pending choice, so tapping character 2 does not turn
// Reset on.
TEST_F(PartyEditCharacters, TheLoneLeaderKeepsResetOffAlsoAfterAnotherCharacterIsChosen) {
    OwnSome();
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Leader);
    EXPECT_FALSE(ResetOn());
    TapGrid(2);
    EXPECT_FALSE(ResetOn());
    ASSERT_NE(picker->ChangeThum(), nullptr);
    EXPECT_EQ(IdOf(*picker->ChangeThum()), 2);
}

// The second member in row 1 is what makes the leader resettable here. Reset clears the pending
// side, after which there is nothing left to reset and the button goes off again.
TEST_F(PartyEditCharacters, ALeaderBesideOthersAndAnyOtherMemberCanBeReset) {
    OwnSome();
    Put(0, 1);
    Put(1, 2);
    Pick(CharacterColumnType::Character, PartyRole::Leader);
    EXPECT_TRUE(ResetOn());
    Reset();
    EXPECT_EQ(picker->ChangeThum(), nullptr);
    EXPECT_FALSE(ResetOn());
    EXPECT_EQ(Right(), "0, 0, 0");
}

TEST_F(PartyEditCharacters, ChoosingShowsBothSidesWithArrowsAndTheSelectedMark) {
    OwnSome();
    Put(0, 1);
    Put(1, 2);
    Pick(CharacterColumnType::Character, PartyRole::Leader);
    const SaveCharacter& swordsman = CharacterOf(1);
    const SaveCharacter& archer = CharacterOf(2);
    // Before any tap the change side starts out as the member's own character, so both sides show
    // the same numbers.
    EXPECT_EQ(Left(), StatsText(swordsman));
    EXPECT_EQ(Right(), StatsText(swordsman)) << "the member's own character, equal: no arrows";
    EXPECT_TRUE(Marked(*Grid(1)));
    EXPECT_EQ(RoleLabelOf(*Grid(1)), PartyRole::Leader);
    EXPECT_EQ(RoleLabelOf(*Grid(2)), PartyRole::Second);
    EXPECT_EQ(RoleLabelOf(*Grid(3)), PartyRole::None);
    TapGrid(2);
    ASSERT_NE(picker->ChangeThum(), nullptr);
    EXPECT_EQ(IdOf(*picker->ChangeThum()), 2);
    // Mirrors the text StatOf builds: the new value, then the direction. For example 100 to 120
    // gives "120 up", 100 to 80 gives "80 down" and an equal value gets no suffix.
    const auto arrow = [](int32_t before, int32_t after) {
        return std::to_string(after) + (after > before ? " up" : after < before ? " down" : "");
    };
    EXPECT_EQ(Right(), arrow(swordsman.hp, archer.hp) + ", " + arrow(swordsman.attack, archer.attack) + ", " +
                           arrow(swordsman.defense, archer.defense));
    // The mark follows the pending choice, so it has to leave the old thumbnail as well as appear
    // on the new one. Role labels follow the saved rows and stay put until Decide.
    EXPECT_FALSE(Marked(*Grid(1)));
    EXPECT_TRUE(Marked(*Grid(2)));
    EXPECT_EQ(RoleLabelOf(*Grid(2)), PartyRole::Second) << "pending choices move no label";
}

TEST_F(PartyEditCharacters, TheSecondsCharacterChosenForTheLeaderLeavesTheSecondItsStoneAndEquipment) {
    OwnSome();
    Put(0, 1, 1);
    Put(1, 2, 2, 7, 8, 9);
    Pick(CharacterColumnType::Character, PartyRole::Leader);
    TapGrid(2);
    Decide();
    // The choice moves a character, not a whole row, and it is no swap. Row 0 takes character 2
    // and keeps its stone 1; row 1 loses character 2 but keeps stone 2 and pieces 7, 8 and 9, and
    // the old leader, character 1, is not handed to it.
    EXPECT_EQ(RowOf(0), "2/1/0/0/0");
    EXPECT_EQ(RowOf(1), "0/2/7/8/9");
}

TEST_F(PartyEditCharacters, ACharacterOfAnotherTeamIsSharedByBothTeams) {
    OwnSome();
    Put(0, 1);
    // Row 4 is the leader row of the second team, as each team has four rows. A character is taken
    // away from another member of the same team only, so this row must read the same after Decide.
    Put(4, 3);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    EXPECT_EQ(RoleLabelOf(*Grid(3)), PartyRole::None) << "another team's member shows no label";
    TapGrid(3);
    Decide();
    EXPECT_EQ(RowOf(1), "3/0/0/0/0");
    EXPECT_EQ(RowOf(4), "3/0/0/0/0");
}

// One run of the voice test; name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores.
struct VoiceCase {
    const char* name;
    int32_t tapped;  ///< 0: Decide untouched
    bool voice;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name in place of its
// raw bytes.
void PrintTo(const VoiceCase& c, std::ostream* out) { *out << c.name; }

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from
// testing::Test, which must not come in a second time.
class PartyEditVoice : public PartyEditCharacters, public testing::WithParamInterface<VoiceCase> {};

TEST_P(PartyEditVoice, PlaysOnlyWhenDecideChangedTheMastersCharacter) {
    OwnSome();
    // Character 4 shares the Archer master with character 2 but sits in no row, so choosing it for
    // the Second changes that member without emptying the leader.
    OwnCharacter(4, Archer, 30);
    Put(0, 2);
    Put(1, 1);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    if (GetParam().tapped != 0) TapGrid(GetParam().tapped);
    Decide();
    // The voice belongs to the time after the picker closes, so looking for it before the picker
    // is gone could miss it.
    ASSERT_TRUE(StepUntilGone(picker));
    EXPECT_EQ(PlayingVoices({ArcherChangeVoice}).empty(), !GetParam().voice);
    // Taking one character of the row text works because the ids here have a single digit. An
    // untouched Decide must leave character 1 in place.
    EXPECT_EQ(RowOf(1).substr(0, 1), std::to_string(GetParam().tapped == 0 ? 1 : GetParam().tapped));
}

INSTANTIATE_TEST_SUITE_P(Table, PartyEditVoice,
                         testing::Values(VoiceCase{"DecideUntouched", 0, false},
                                         VoiceCase{"AnotherMasterCharacter", 4, true}),
                         [](const testing::TestParamInfo<VoiceCase>& info) { return std::string(info.param.name); });

// The counterpart of the voice table: the Archer is chosen here too, but the member held nobody
// before, so there is no change to speak of.
TEST_F(PartyEditCharacters, FillingAnEmptyMemberPlaysNoVoice) {
    OwnSome();
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    TapGrid(2);
    Decide();
    ASSERT_TRUE(StepUntilGone(picker));
    EXPECT_TRUE(PlayingVoices({ArcherChangeVoice}).empty());
    EXPECT_EQ(RowOf(1), "2/0/0/0/0");
}

TEST_F(PartyEditCharacters, DecideRefreshesThePartyViewAndCloseWritesNothing) {
    OwnSome();
    Put(0, 1);
    // The view is opened before anything is chosen, so that its backup holds the old rows and the
    // later Decide shows up as a difference.
    Party& view = OpenParty();
    Pick(CharacterColumnType::Character, PartyRole::Second);
    TapGrid(3);
    Press(picker->NodeGroup().CloseButton);
    EXPECT_EQ(RowOf(1), "0/0/0/0/0");
    // The first picker must be gone before the next Pick, which points picker at a new one.
    ASSERT_TRUE(StepUntilGone(picker));
    Pick(CharacterColumnType::Character, PartyRole::Second);
    TapGrid(3);
    Decide();
    EXPECT_EQ(RowOf(1), "3/0/0/0/0");
    EXPECT_TRUE(SaveOn(view)) << "the view compared the rows with its backup";
    EXPECT_EQ(SlotState(Column(PartyRole::Second), CharacterColumnType::Character), "filled");
}

TEST_F(PartyEditCharacters, TheFormSwitchCyclesTheCharacterFormsOverTheGridAndBothThumbnails) {
    OwnSome();
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Leader);
    // Seven presses for six forms: the first gives Hp and the seventh gives Hp again, which proves
    // the cycle closes. ChangeThum can be read without a tap because it starts as the leader's own
    // character.
    std::vector<Thum205x115ExtendForm> seen;
    for (int i = 0; i < 7; ++i) {
        Press(picker->NodeGroup().FormSwitchButton);
        seen.push_back(picker->Form());
        EXPECT_EQ(picker->OriginalThum()->Form(), picker->Form());
        EXPECT_EQ(picker->ChangeThum()->Form(), picker->Form());
        for (Thum205x115Extend* thum : picker->GetThums()) EXPECT_EQ(thum->Form(), picker->Form());
    }
    using F = Thum205x115ExtendForm;
    EXPECT_EQ(seen, (std::vector{F::Hp, F::Attack, F::Defense, F::AttackType, F::AttackRange, F::Lv, F::Hp}));
}

TEST_F(PartyEditCharacters, AnActiveCharacterFilterShowsItsSortButtonAndAnAppliedSortRefillsTheGridReusingItsThumbnails) {
    OwnSome();
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    EXPECT_TRUE(roster_testing::Active(picker->NodeGroup().SortButton));
    EXPECT_FALSE(roster_testing::Active(picker->NodeGroup().SortButtonFilter));
    const std::vector<Thum205x115Extend*> before = picker->GetThums();
    ASSERT_EQ(before.size(), 3u);
    // A Ref is held to the first thumbnail so the test can tell after the refill whether that same
    // object survived, without touching a dead pointer.
    const engine::Ref<Thum205x115Extend> old = before.front();
    Press(picker->NodeGroup().SortButton);
    const std::vector<SortingOrder*> sorts = PopupsOf<SortingOrder>();
    ASSERT_EQ(sorts.size(), 1u);
    SortingOrder& sort = Shown(sorts.front());
    // Pressing a rarity alone applies nothing to the grid; the sort popup's own Decide does. The
    // two sort buttons are then swapped, so just one of them is active at a time.
    Press(sort.NodeGroup().Character.RarityType.at(Rarity::R));
    Press(sort.NodeGroup().Common.DecideButton);
    EXPECT_TRUE(SaveSortingOrder::Instance().isCharacterExclusion(SortingMenuNumber::PartyEditCharacter));
    EXPECT_FALSE(roster_testing::Active(picker->NodeGroup().SortButton));
    EXPECT_TRUE(roster_testing::Active(picker->NodeGroup().SortButtonFilter));
    // The count follows the new list at once, but the thumbnails are filled over later steps,
    // hence the Step before the grid is read.
    EXPECT_EQ(picker->ListCount(), 1) << "the R characters are filtered out";
    test.Step(3);
    EXPECT_EQ(GridIds(), std::vector<int32_t>{3});
    ASSERT_TRUE(old) << "the first slot keeps its thumbnail";
    EXPECT_EQ(IdOf(*old), 3) << "and shows the first entry of the new list";
    EXPECT_EQ(picker->ThumInstancesInScrollArea().size(), 1u) << "the thumbnails of the slots dropped are gone";
}

TEST_F(PartyEditCharacters, ALongListScrolledThroughKeepsAboutAViewOfThumbnailsEachShowingItsEntry) {
    // Sixty characters are far more than fit in view. Masters repeat every 15 ids and the third
    // argument every 40, so the sorted order does not simply follow the ids.
    for (int32_t id = 1; id <= 60; ++id) OwnCharacter(id, Swordsman + (id % 15), 1 + id % 40);
    Put(0, 1);
    Pick(CharacterColumnType::Character, PartyRole::Second);
    // The ScrollRect sits on the viewport's parent, not on the viewport itself.
    auto* scroll = picker->NodeGroup().ScrollViewport->Parent()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    size_t most = 0;
    // Normalized position 1 is the top and 0 the bottom. Each small move gets three steps, so the
    // lazy fill can catch up before the thumbnails are counted and the peak is kept.
    for (float position = 1; position >= 0; position -= 0.05f) {
        scroll->SetVerticalNormalizedPosition(std::max(position, 0.0f));
        test.Step(3);
        most = std::max(most, picker->ThumInstancesInScrollArea().size());
    }
    EXPECT_LE(most, 18u) << "at most five rows of three slots touch the viewport";
    // The thumbnails the picker lists and those found in the scroll area must agree, so none that
    // scrolled away is left in either.
    EXPECT_EQ(picker->GetThums().size(), picker->ThumInstancesInScrollArea().size());
    const auto sorted = SaveSortingOrder::Instance().GetSortedCharacterList(SortingMenuNumber::PartyEditCharacter);
    const engine::Object* content = picker->NodeGroup().ScrollContent.Get();
    // Every slot keeps its cell, filled or not, so the cell's index is the index into the sorted
    // list. Cells without a child lie outside the filled range and are skipped.
    for (size_t slot = 0; slot < content->ChildCount(); ++slot) {
        const engine::Object& cell = content->Child(slot);
        if (cell.ChildCount() == 0) continue;
        const auto* thum = cell.Child(0).GetComponent<Thum205x115Extend>();
        ASSERT_NE(thum, nullptr);
        EXPECT_EQ(IdOf(*thum), sorted[slot]->id) << "slot " << slot;
    }
}

// Builds on the character fixture for OwnSome, since a stone can be chosen only for a row that
// already has a character in these tests.
class PartyEditStones : public PartyEditCharacters {
protected:
    const auto& StoneNodes() const { return picker->NodeGroup().ElmentStoneNode; }
};

TEST_F(PartyEditStones, TheStonePickerHasOneFormAndNoFormSwitch) {
    OwnSome();
    Put(0, 1, 1);
    Pick(CharacterColumnType::ElementStone, PartyRole::Leader);
    EXPECT_FALSE(roster_testing::Active(picker->NodeGroup().FormSwitchButton));
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::FormationLv);
    // The button is hidden, so the method is called directly; with a single form it must change
    // nothing.
    picker->SwitchForm();
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::FormationLv);
    for (Thum205x115Extend* thum : picker->GetThums()) EXPECT_EQ(thum->Form(), Thum205x115ExtendForm::FormationLv);
    // This is the same lone leader whose character could not be reset; the restriction does not
    // apply to stones.
    EXPECT_TRUE(ResetOn()) << "a stone can always be taken off";
}

// The number of awakenings is the grade less one: grade 1 is none, grade 3 is two and grade 4 is
// three, where the text switches to the change-main passive.
struct BlessCase {
    const char* name;
    int32_t grade;
    const char* bless;
};

void PrintTo(const BlessCase& c, std::ostream* out) { *out << c.name; }

class PartyEditBless : public PartyEditStones, public testing::WithParamInterface<BlessCase> {};

TEST_P(PartyEditBless, ShowsTheChangeMainPassiveAtThreeAwakeningsAndNeverABr) {
    OwnCharacter(1, Swordsman, 10);
    // The third argument is the grade under test and the fourth the level, which the After side
    // shows as "4" below.
    OwnStone(5, PickerWaterStone, GetParam().grade, 4);
    Put(0, 1);
    Pick(CharacterColumnType::ElementStone, PartyRole::Leader);
    // A member without a stone shows level 0 and an empty passive text, not the sample template's
    // own text.
    EXPECT_EQ(TextOf(StoneNodes().Before.LvText), "0");
    EXPECT_EQ(TextOf(StoneNodes().Before.BlessText), "");
    TapGrid(5);
    EXPECT_EQ(TextOf(StoneNodes().After.LvText), "4");
    EXPECT_EQ(TextOf(StoneNodes().After.BlessText), GetParam().bless);
    // The main passive of this stone contains a "<br>" in its data, so the lower grades are the
    // cases that would let it through.
    EXPECT_EQ(TextOf(StoneNodes().After.BlessText).find("<br>"), std::string::npos);
    EXPECT_FALSE(TextOf(StoneNodes().After.EffectText).empty());
    Decide();
    EXPECT_EQ(RowOf(0), "1/5/0/0/0");
}

INSTANTIATE_TEST_SUITE_P(Table, PartyEditBless,
                         testing::Values(BlessCase{"NeverAwakened", 1, "攻撃力が少し上がる。(石の力)"},
                                         BlessCase{"TwoAwakenings", 3, "攻撃力が少し上がる。(石の力)"},
                                         BlessCase{"ThreeAwakenings", 4, "火属性の攻撃に強くなる。"}),
                         [](const testing::TestParamInfo<BlessCase>& info) { return std::string(info.param.name); });

TEST_F(PartyEditStones, TheSecondsStoneChosenForTheLeaderLeavesTheSecondWithout) {
    OwnSome();
    Put(0, 1, 1);
    Put(1, 2, 2);
    Pick(CharacterColumnType::ElementStone, PartyRole::Leader);
    EXPECT_EQ(RoleLabelOf(*Grid(2)), PartyRole::Second);
    TapGrid(2);
    Decide();
    EXPECT_EQ(RowOf(0), "1/2/0/0/0");
    // As with characters, the stone moves without an exchange: stone 2 goes to the leader, and
    // stone 1 is not passed to the Second.
    EXPECT_EQ(RowOf(1), "2/0/0/0/0");
}

TEST_F(PartyEditStones, ResetThenDecideTakesTheStoneOff) {
    OwnSome();
    Put(0, 1, 1);
    Pick(CharacterColumnType::ElementStone, PartyRole::Leader);
    Reset();
    // Reset empties the After side first; the row keeps its stone until Decide writes the 0.
    EXPECT_EQ(TextOf(StoneNodes().After.LvText), "0");
    Decide();
    EXPECT_EQ(RowOf(0), "1/0/0/0/0");
}

}  // namespace
