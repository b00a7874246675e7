// The material selection scene over the packed sample templates: the base panel, the per-frame preview
// and its colours, the footer's count, cost and buttons, the result kept on display after an
// enhancement, the stat form per flow, the sort popup's rebuild through the roster's registration, and
// the buttons.

#include "roster/growth/EnhancementMaterialSelect.h"

#include "MaterialSelectFixture.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/SceneCanvases.h"
#include "ui/SortedListScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using material_testing::Flow;
using material_testing::Green;
using material_testing::MaterialSelectTest;
using material_testing::White;
using roster_testing::Active;
using roster_testing::Swordsman;
using roster_testing::Sword;
using roster_testing::TextOf;

// The base takes this id in every flow, whether it is a character, a piece or a stone. Materials
// are numbered from 101 up, so a tap on a material id can't mean the base.
constexpr int32_t MaterialSceneBase = 1;
// Master id that the chance test registers for itself, so that each row can give the blade its own
// success probability.
constexpr int32_t MaterialChanceBlade = 39011;

// Adds a snapshot of the footer to the shared fixture, so that a test can check the count, the
// cost, both buttons and the shortage in one comparison.
class EnhancementMaterialSelectTest : public MaterialSelectTest {
protected:
    /// The footer as the player reads it.
    struct Footer {
        // Chosen materials over the limit, as in "2/20" for two picks.
        std::string count;
        std::string cost;
        // This flag and the next hold whether the button accepts a click; the last one holds
        // whether the shortage notice is displayed.
        bool decision;
        bool clear;
        bool shortage;
        friend bool operator==(const Footer&, const Footer&) = default;
    };
    // Reads the nodes as they stand at the call. The tests run a frame after a tap before calling
    // it, because the preview is refreshed per frame. The values are given by position and the
    // last three are all bool, so swapping two of them would still compile.
    Footer ReadFooter() const {
        const auto& footer = Nodes().Footer;
        return {TextOf(footer.SelectCount), TextOf(footer.CostGlint), Interactable(footer.DecisionButton),
                Interactable(footer.ClearButton), Active(footer.ShortageGlint)};
    }
};

// The base holds 5000 glint, so the disabled decision here comes from the empty selection and not
// from a lack of glint.
TEST_F(EnhancementMaterialSelectTest, WithNothingChosenTheFooterIsEmptyAndOnlyTheKindsPanelShows) {
    HoldGlint(5000);
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 10);
    OwnPieces(101, 3, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    EXPECT_EQ(ReadFooter(), (Footer{"0/20", "0", false, false, false}));
    EXPECT_EQ(TextOf(Nodes().Footer.PossessGlint), "5000");
    EXPECT_EQ(TextOf(Nodes().Footer.UpCharacterExp), "0");
    EXPECT_TRUE(Active(Nodes().BaseInfo.BaseCharacter));
    EXPECT_FALSE(Active(Nodes().BaseInfo.BaseElementStone));
    EXPECT_FALSE(Active(Nodes().BaseInfo.BaseEquipment));
    EXPECT_TRUE(Active(Nodes().Footer.UpCharacter));
    EXPECT_FALSE(Active(Nodes().Footer.UpEquipment));
    EXPECT_FALSE(Active(Nodes().BlackBoard)) << "the cover waits for the enhancement sequence";
    EXPECT_FALSE(Active(Nodes().Footer.EnhancementMax));
    const auto& info = Nodes().CharacterInfo;
    EXPECT_EQ(TextOf(info.Level.State.NowValue), "10");
    EXPECT_TRUE(Active(info.Level.LevelNextExpValue));
    EXPECT_FALSE(Active(info.Level.State.Change));
    EXPECT_TRUE(Active(info.FrameAttribute[0])) << "an R character";
    EXPECT_TRUE(Active(info.FourElements[0])) << "of fire";
    EXPECT_EQ(Nodes().BaseThumPosition->ChildCount(), 1u) << "the large card of the base";
}

// The base stands one level below its maximum of 40, so a single level 40 sword is enough to carry
// the prediction to the cap.
TEST_F(EnhancementMaterialSelectTest, OneMaterialPastTheMaximumShowsTheMaximumLevelInGreenWithItsIcon) {
    HoldGlint(5000);
    const auto base = roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 39);
    roster_testing::OwnPiece(101, Sword, 40);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    // The expected numbers come from the model's own prediction for the gained experience, so the
    // test compares the display with the model and not with fixed stats. The gain has to be read
    // after the tap, since it is 0 while nothing is chosen.
    const auto after = base->GetAfterEnhancemetStatus(TemporaryEnhancementData::GetGainExp());
    // Stops the test if the prediction falls short of the maximum, because the icon and the hidden
    // next-level experience below are expected at the maximum.
    ASSERT_TRUE(after->IsMaxLv());
    const auto& info = Nodes().CharacterInfo;
    EXPECT_TRUE(Active(info.Level.State.Change));
    EXPECT_TRUE(Active(info.Level.State.NowValue)) << "the level now stays beside the change";
    EXPECT_EQ(TextOf(info.Level.State.ChangeValue), "40");
    EXPECT_EQ(Tint(info.Level.State.ChangeValue), Green);
    EXPECT_TRUE(Active(info.Level.ChangeMaxIcon));
    EXPECT_FALSE(Active(info.Level.LevelNextExpValue));
    // Unlike the level row, the attack row hides its present value while the predicted one is
    // displayed.
    EXPECT_FALSE(Active(info.Attack.NowValue));
    EXPECT_EQ(TextOf(info.Attack.ChangeValue), std::to_string(after->attack));
    EXPECT_EQ(TextOf(info.Hp.ChangeValue), std::to_string(after->hp));
    EXPECT_EQ(TextOf(Nodes().Footer.UpCharacterExp), std::to_string(TemporaryEnhancementData::GetGainExp()));
    EXPECT_EQ(ReadFooter(), (Footer{"1/20", std::to_string(TemporaryEnhancementData::GetCost()), true, true, false}));
}

// One preview gives both colours: HP is 0 before and after, so it stays white, while attack and
// level rise and turn green.
TEST_F(EnhancementMaterialSelectTest, AnEqualPredictedValueIsWhiteAndARiseGreen) {
    HoldGlint(5000);
    roster_testing::OwnPiece(MaterialSceneBase, Sword, 1);
    roster_testing::OwnPiece(101, Sword, 10);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    const auto& info = Nodes().EquipmentInfo;
    EXPECT_EQ(TextOf(info.Hp.ChangeValue), "0") << "a sword has no HP";
    EXPECT_EQ(Tint(info.Hp.ChangeValue), White);
    EXPECT_EQ(Tint(info.Attack.ChangeValue), Green);
    EXPECT_EQ(Tint(info.Level.State.ChangeValue), Green);
}

// One row of the chance table: the stone's skill level, the blade's success probability and the
// text expected in the footer.
struct MaterialChanceCase {
    const char* what;
    // A higher skill level lowers the chance. The rows fit a factor of 1.0 at level 1, 0.9 at
    // level 2 and 0.8 at level 3, so 111 gives 99.9 and 7 gives 5.6.
    int32_t skillLevel;
    int32_t successProb;
    const char* text;
};

class EnhancementMaterialSelectChance : public EnhancementMaterialSelectTest,
                                        public testing::WithParamInterface<MaterialChanceCase> {};

TEST_P(EnhancementMaterialSelectChance, ShowsTheStonesChanceWithOneDecimalBelowAHundred) {
    const MaterialChanceCase& row = GetParam();
    HoldGlint(5000);
    roster_testing::OwnStone(MaterialSceneBase, roster_testing::FlameStone, 1, row.skillLevel);
    material_testing::AddMasterEquipment(MaterialChanceBlade, row.successProb, 5);
    roster_testing::OwnPiece(101, MaterialChanceBlade, 1);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementElementStone, MaterialSceneBase));
    // With nothing chosen the rate is a plain "0%", without the decimal that other values below a
    // hundred carry.
    EXPECT_EQ(TextOf(Nodes().Footer.UpElementStoneRate), "0%");
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    EXPECT_EQ(TextOf(Nodes().Footer.UpElementStoneRate), row.text);
}

// The rows sit on both sides of the format change: 99.9 keeps its decimal, exactly 100 drops it,
// and 150 is capped at "100%". The first field becomes the test's name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectChance,
                         testing::Values(MaterialChanceCase{"NinetyNinePointNine", 2, 111, "99.9%"},
                                         MaterialChanceCase{"OneDecimal", 3, 7, "5.6%"},
                                         MaterialChanceCase{"ExactlyAHundred", 1, 100, "100%"},
                                         MaterialChanceCase{"AboveAHundred", 1, 150, "100%"}),
                         [](const testing::TestParamInfo<MaterialChanceCase>& info) { return info.param.what; });

struct MaterialGlintCase {
    const char* what;
    // How much glint is held back from the cost of 200: 0 leaves exactly enough, 1 leaves 199.
    int32_t lessThanCost;
    // Whether the decision is expected to be enabled; the shortage notice is expected to be its
    // opposite.
    bool decision;
};

class EnhancementMaterialSelectGlint : public EnhancementMaterialSelectTest,
                                       public testing::WithParamInterface<MaterialGlintCase> {};

TEST_P(EnhancementMaterialSelectGlint, GlintEqualToTheCostEnablesTheDecisionAndOneLessShowsTheShortage) {
    const MaterialGlintCase& row = GetParam();
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 1);
    // Two swords at 100 each make the cost of 200 from which the held glint is worked out.
    OwnPieces(101, 2, Sword);
    // An R sword costs "ENHANCEMENT_COST_R" = 100.
    HoldGlint(200 - row.lessThanCost);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    ASSERT_NO_FATAL_FAILURE(Tap(102));
    test.Step();
    // Pins the cost first. If it changed, the rows would no longer mean "equal" and "one less",
    // and the footer check would prove nothing about the boundary.
    ASSERT_EQ(TemporaryEnhancementData::GetCost(), 200);
    // The clear button is expected on in both rows, since it follows the selection and not the
    // glint.
    EXPECT_EQ(ReadFooter(), (Footer{"2/20", "200", row.decision, true, !row.decision}));
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectGlint,
                         testing::Values(MaterialGlintCase{"Equal", 0, true}, MaterialGlintCase{"OneLess", 1, false}),
                         [](const testing::TestParamInfo<MaterialGlintCase>& info) { return info.param.what; });

// Plays a successful enhancement by hand, then checks that the result display outlasts several
// frames and gives way to the preview at the next pick.
TEST_F(EnhancementMaterialSelectTest, TheRisesStayFrameAfterFrameUntilAMaterialIsChosen) {
    HoldGlint(5000);
    const auto base = roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 10);
    OwnPieces(101, 3, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    // What the confirmation does on success: the copy, the new values, the selection emptied.
    SaveData::BeforeEnhancemntCharacter() = std::make_shared<SaveCharacter>(*base);
    // The copy above must be taken before these changes, because the rises are the difference
    // between the two: 12 - 10 gives "2" for the level, and the added 8 shows as the attack's
    // rise.
    base->lv = 12;
    base->hp += 30;
    base->attack += 8;
    Picks().clear();
    test.Step();
    scene->ChangeInfo();
    EXPECT_TRUE(TemporaryEnhancementData::EnhancementResultLevel()) << "the attack rose";
    // Runs more frames with an empty selection, to show that the per-frame refresh doesn't wipe
    // the rises.
    test.Step(5);
    const auto& info = Nodes().CharacterInfo;
    EXPECT_TRUE(scene->EnhancementExec());
    EXPECT_EQ(TextOf(info.Level.State.NowValue), "12");
    EXPECT_TRUE(Active(info.Level.State.Rise));
    EXPECT_EQ(TextOf(info.Level.State.RiseValue), "2");
    EXPECT_EQ(TextOf(info.Attack.RiseValue), "8");
    EXPECT_FALSE(Active(info.Defense.Rise)) << "no rise below 1";
    EXPECT_FALSE(Active(info.Attack.Change));
    EXPECT_EQ(ReadFooter(), (Footer{"0/20", "0", false, false, false}));
    // A new pick ends the result display: the exec flag falls, and the attack row swaps its rise
    // for the predicted change.
    ASSERT_NO_FATAL_FAILURE(Tap(102));
    test.Step();
    EXPECT_FALSE(scene->EnhancementExec());
    EXPECT_FALSE(Active(info.Attack.Rise));
    EXPECT_TRUE(Active(info.Attack.Change));
}

// Level and skill have separate maxima. The level is full here but the skill is not, so a material
// still has a use: it adds no experience, yet it gives a 9.0% chance.
TEST_F(EnhancementMaterialSelectTest, EquipmentAtItsMaximumLevelWithSkillRoomKeepsTheDecisionAndChangesOnlyTheChance) {
    HoldGlint(5000);
    const auto base = roster_testing::OwnPiece(MaterialSceneBase, Sword, 40);
    // These two checks hold the setup to its case; with the skill also at its maximum, the
    // decision would be disabled.
    ASSERT_TRUE(base->IsMaxLv());
    ASSERT_FALSE(base->IsSkillMaxLv());
    roster_testing::OwnPiece(101, Sword, 1);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    const auto& info = Nodes().EquipmentInfo;
    EXPECT_TRUE(Interactable(Nodes().Footer.DecisionButton));
    EXPECT_FALSE(Active(Nodes().Footer.EnhancementMax));
    EXPECT_TRUE(Active(info.Level.LevelMaxIcon));
    EXPECT_FALSE(Active(info.Level.State.Change)) << "the level row stays plain";
    EXPECT_TRUE(Active(info.Attack.NowValue));
    EXPECT_EQ(TextOf(Nodes().Footer.UpEquipmentExp), "0");
    EXPECT_EQ(TextOf(Nodes().Footer.UpEquipmentRate), "9.0%");
}

TEST_F(EnhancementMaterialSelectTest, AnEnhancementToTheMaximumDisablesTheDecisionAndShowsTheNotice) {
    HoldGlint(5000);
    const auto base = roster_testing::OwnPiece(MaterialSceneBase, Sword, 39);
    // Puts the skill at its maximum beforehand, so that reaching level 40 leaves nothing more to
    // enhance.
    base->skill_level = 5;
    roster_testing::OwnPiece(101, Sword, 1);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, MaterialSceneBase));
    // The clone has to come before the level changes, as it is the state that the result is
    // compared with.
    SaveData::BeforeEquipment() = base->Clone();
    base->level = 40;
    base->UpdateStatus();
    scene->ChangeInfo();
    test.Step(2);
    EXPECT_TRUE(TemporaryEnhancementData::EnhancementResultLevel());
    // The skill level is 5 both before and after, so its result flag stays down while the level's
    // goes up.
    EXPECT_FALSE(TemporaryEnhancementData::EnhancementResultSkill());
    EXPECT_FALSE(Interactable(Nodes().Footer.DecisionButton));
    EXPECT_TRUE(Active(Nodes().Footer.EnhancementMax));
    // With materials chosen at both maxima the notice stays and the decision stays off.
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    test.Step();
    EXPECT_FALSE(Interactable(Nodes().Footer.DecisionButton));
    // The pick is still accepted at both maxima and can be cleared, although it can't be
    // confirmed.
    EXPECT_TRUE(Interactable(Nodes().Footer.ClearButton));
}

// A piece and a character are both owned under the base id, because the test opens the scene in
// both flows.
TEST_F(EnhancementMaterialSelectTest, TheFormGoesRoundInSixSwitchesAndIsKeptPerFlow) {
    roster_testing::OwnPiece(MaterialSceneBase, Sword, 1);
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 1);
    OwnPieces(101, 2, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, MaterialSceneBase));
    ASSERT_EQ(scene->Form(), Thum205x115ExtendForm::Lv);
    Click(Nodes().Header.DispSwitchButton);
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::PassiveSkillName);
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_EQ(thum->Form(), Thum205x115ExtendForm::PassiveSkillName);
    // Starts at 1 because the click above was the first switch; five more make six and return to
    // the first form.
    for (int step = 1; step < 6; ++step) scene->SwitchForm();
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::Lv) << "six switches come round";
    scene->SwitchForm();
    scene->SwitchForm();
    // The form is stored as its integer value under a key made from the flow. Two switches past
    // the first form give the passive skill level.
    EXPECT_EQ(PlayerCaches::GetInt(EnhancementMaterialSelect::GetPlayerCachesKey(Flow::EnhancementEquipment), 0),
              static_cast<int32_t>(Thum205x115ExtendForm::PassiveSkillLv));
    // Made again: the equipment flow reads its form, the character flow keeps the first.
    test.runtime.Destroy(scene->GetObject());
    test.Step(2);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, MaterialSceneBase));
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::PassiveSkillLv);
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::PassiveSkillLv);
    test.runtime.Destroy(scene->GetObject());
    test.Step(2);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    // The form saved for equipment doesn't leak into this flow, which has its own key and so
    // starts at the first form.
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::Lv);
}

TEST_F(EnhancementMaterialSelectTest, ASortThroughTheRosterRegistrationRebuildsThePageAndEmptiesTheSelection) {
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 1);
    OwnPieces(101, 4, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(102));
    // Keeps a reference to the present page, which tests false once that page is destroyed; that
    // is how the loop and the check below see the replacement.
    const engine::Ref<EnhancementMaterialSelectPage> old = &Page();
    ASSERT_NE(SceneCanvases::MainCanvas(), nullptr);
    GetSortedListScreens().StartEnhancementMaterialPageTransition(*SceneCanvases::MainCanvas());
    // Waits until the old page is gone, a new one exists and no coroutine is running, since the
    // old page may vanish before its successor is there. The limit of 90 frames turns a stuck
    // transition into a failed check instead of a hang.
    for (int frame = 0; frame < 90 && (old || !scene->Page() || scene->IsRunningAnyEnumerators()); ++frame) test.Step();
    EXPECT_FALSE(old);
    ASSERT_NE(scene->Page(), nullptr);
    // The pick of 102 doesn't survive the rebuild, while all four owned pieces are listed again.
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(ListedIds().size(), 4u);
    // The scene object itself is the same one; the sort replaces its page.
    EXPECT_EQ(EnhancementMaterialSelect::Find(), scene.Get());
}

TEST_F(EnhancementMaterialSelectTest, TheClearButtonEmptiesTheSelectionAndAutoSelectFillsIt) {
    HoldGlint(5000);
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 1);
    OwnPieces(101, 4, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    Click(Nodes().Footer.RecommendSelectButton);
    // Four pieces are below the limit of 20, so auto select takes them all.
    EXPECT_EQ(Picks().size(), 4u);
    test.Step();
    EXPECT_EQ(ReadFooter().count, "4/20");
    Click(Nodes().Footer.ClearButton);
    EXPECT_TRUE(Picks().empty());
    for (Thum205x115Extend* thum : Page().GetThums()) {
        // Clearing must also reset the thumbnails: no selection number is left and none stays
        // dimmed.
        EXPECT_EQ(NumberOf(*thum), 0);
        EXPECT_FALSE(Dimmed(*thum));
    }
    // The decision with the confirmation absent does nothing visible; the back button empties the list.
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    // The tap just before gives the button a pick to remove, so the empty list is its doing and
    // not left over from the clear.
    Click(Nodes().Header.BackButton);
    EXPECT_TRUE(Picks().empty());
}

}  // namespace

namespace {

// The parameter says whether a popup lies over the scene when the back key is pressed.
class EnhancementMaterialSelectBackKey : public EnhancementMaterialSelectTest, public testing::WithParamInterface<bool> {};

TEST_P(EnhancementMaterialSelectBackKey, EmptiesTheSelectionOnlyWhileNoPopupCoversTheScene) {
    const bool popup = GetParam();
    roster_testing::OwnCharacter(MaterialSceneBase, Swordsman, 1);
    OwnPieces(101, 2, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, MaterialSceneBase));
    ASSERT_NO_FATAL_FAILURE(Tap(101));
    // Created after the tap, so that the pick is made on an uncovered scene. An object with an
    // arbitrary name under the popup root is enough to count as a popup.
    if (popup) test.Create("AnyPopup", &PopupRoot());
    PressBack();
    // One check serves both rows: uncovered, the list must be empty; under a popup, the pick of
    // 101 must remain.
    EXPECT_EQ(Picks().empty(), !popup);
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectBackKey, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "UnderAPopup" : "Uncovered"; });

}  // namespace
