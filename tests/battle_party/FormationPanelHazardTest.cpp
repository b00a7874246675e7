// Panel conditions, danger marks, range highlights, the freeze and the damage field, driven frame by
// frame.

#include "battle/party/DamagePanel.h"
#include "FormationPanelBoardBuild.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/DeathPrevention.h"
#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PanelConditionType = FormationPanelCondition::ConditionType;

/// Frames of 1/30 s added up as the hazards do until they are past the seconds.
int PanelHazardFramesToPass(float seconds) {
    // The sum is built in float by repeated addition so that its rounding matches a timer that
    // adds frame times. Computing seconds * 30 could be one frame off. The comparison is strict: 0
    // s takes 1 frame, and 0.05 s takes 2, since 0.033 is not past it and 0.067 is.
    float time = 0;
    int frames = 0;
    while (!(time > seconds)) {
        time += 1.0f / 30;
        ++frames;
    }
    return frames;
}

}  // namespace

// Asks for the range highlight of panel 5 in its late step while the flag is set. A request has to
// be repeated every frame, which is what the highlight test relies on.
class PanelHazardHighlighter final : public engine::Component {
public:
    bool ask = false;

protected:
    void LateUpdate() override {
        if (ask) PanelGroup::Instance()->SetPanelRangeEffect(5, true);
    }
};

/// The board, the condition sets and "Effects".
struct PanelHazardFixture : testing::Test {
    // The board comes after the condition set and the highlighter, and one frame is run, so a test
    // body starts with panels and group already set up.
    void SetUp() override {
        test.Create("Effects");
        conditions = &test.Create("Conditions").AddComponent<FormationPanelCondition>();
        // A highlighter made before the group still runs after its clear.
        highlighter = &test.Create("Highlighter").AddComponent<PanelHazardHighlighter>();
        BuildFormationPanelBoard(test);
        test.Step();
    }
    // Appearance is a bit mask, so the warning bit is tested by itself and other bits do not
    // disturb the answer. The number must belong to a live panel, as the lookup result is used
    // directly.
    bool Warned(int32_t number) const {
        return (FormationPanel::GetFromPanelNumber(number)->GetAppearance() &
                static_cast<int32_t>(FormationPanel::Appearance::Warning)) != 0;
    }

    testing_support::TestRuntime test;
    FormationPanelCondition* conditions = nullptr;
    PanelHazardHighlighter* highlighter = nullptr;
};

// Truth table for what a set of conditions means. Ice alone makes a panel not alive; Failure and
// Pause leave it alive but no longer normal. With Ice and Failure together the panel still counts
// as failed, yet the normal-or-failure query says no because of the Ice.
TEST_F(PanelHazardFixture, ConditionSets) {
    struct Case {
        std::vector<PanelConditionType> set;
        bool normal, normalOrFailure, alive, failure;
    };
    for (const Case& c : std::vector<Case>{{{}, true, true, true, false},
                                           {{PanelConditionType::Failure}, false, true, true, true},
                                           {{PanelConditionType::Ice}, false, false, false, false},
                                           {{PanelConditionType::Pause}, false, false, true, false},
                                           {{PanelConditionType::Ice, PanelConditionType::Failure}, false, false, false, true}}) {
        for (int32_t number = 1; number <= 9; ++number) {
            // Values is reset for each panel, so exactly one panel carries the set and the
            // board-wide counts below can be just 9 or 8.
            conditions->Values = {};
            // The row is the place and the column is the lane, and the calls take the row first.
            // Panel 4 is lane 2, place 1, so it is addressed as (1, 2); swapping the two would
            // reach panel 2.
            const int32_t row = formation_panel::PlaceOf(number);
            const int32_t column = formation_panel::LaneOf(number);
            for (PanelConditionType type : c.set) conditions->SetCondition(row, column, type);
            EXPECT_EQ(conditions->IsNormal(number), c.normal) << number;
            EXPECT_EQ(conditions->IsNormal(row, column), c.normal) << number;
            EXPECT_EQ(conditions->IsNormalOrFailure(number), c.normalOrFailure) << number;
            EXPECT_EQ(conditions->IsNormalOrFailure(row, column), c.normalOrFailure) << number;
            EXPECT_EQ(conditions->IsAlive(number), c.alive) << number;
            EXPECT_EQ(conditions->IsFailure(number), c.failure) << number;
            // Each condition of the set must be found by itself, so adding a second one may not
            // replace the first.
            for (PanelConditionType type : c.set) EXPECT_TRUE(conditions->HaveCondition(row, column, type));
            EXPECT_EQ(conditions->NormalConditionCount(), c.set.empty() ? 9 : 8);
            // This count follows the alive answer and not the normal one: a failed or paused panel
            // still leaves it at 9, while an iced one lowers it to 8.
            EXPECT_EQ(conditions->PanelNotAttackedConditionCount(), c.alive ? 9 : 8);
        }
    }
}

TEST_F(PanelHazardFixture, NumbersAndPlacesOutsideTheBoardChangeNothingAndAnswerFalse) {
    // Writes go in by number (0, 10 and the invalid number) and by row and column, each just past
    // an edge. The count of 9 normal panels afterwards shows that none of them landed on a
    // neighbouring panel.
    FormationPanelCondition::SetConditionByPanelNo(0, PanelConditionType::Ice);
    FormationPanelCondition::SetConditionByPanelNo(10, PanelConditionType::Ice);
    FormationPanelCondition::DeleteConditionByPanelNo(FormationPanel::INVALID_PANEL_NUMBER, PanelConditionType::Ice);
    conditions->SetCondition(0, 1, PanelConditionType::Ice);
    conditions->SetCondition(1, 4, PanelConditionType::Ice);
    EXPECT_EQ(conditions->NormalConditionCount(), 9);
    // Off the board even IsNormal is false, so a false answer from it does not prove that a panel
    // carries a condition.
    for (int32_t number : {FormationPanel::INVALID_PANEL_NUMBER, 0, 10}) {
        EXPECT_FALSE(conditions->IsNormal(number));
        EXPECT_FALSE(conditions->IsNormalOrFailure(number));
        EXPECT_FALSE(conditions->IsAlive(number));
        EXPECT_FALSE(conditions->IsFailure(number));
    }
    EXPECT_FALSE(conditions->HaveCondition(4, 1, PanelConditionType::Ice));
    EXPECT_FALSE(conditions->IsNormalOrFailure(0, 3));
}

TEST_F(PanelHazardFixture, ADestroyedDangerClearsWarningTheNextFrameTheLastWithdrawalAtOnce) {
    engine::Object& first = test.Create("first");
    engine::Object& second = test.Create("second");
    // Two sources mark the board: the first marks panels 2 and 3, the second marks every panel and
    // does so twice.
    PanelGroup::AddDangerPanel(first, {2, 3});
    PanelGroup::AddDangerAtAllPanel(second);
    PanelGroup::AddDangerAtAllPanel(second);
    test.Step();
    EXPECT_TRUE(Warned(2));
    EXPECT_TRUE(Warned(7));
    // The count is by source and not by call: the first object and the doubly added second one
    // make 2, not 3.
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(2)->DangerCount(), 2u);

    // One withdrawal undoes both additions of the second source. Panel 7 had no other source and
    // clears without a step, while panel 2 is still held by the first.
    PanelGroup::RemoveDangerAtAllPanel(second);
    EXPECT_FALSE(Warned(7));
    EXPECT_TRUE(Warned(2));

    test.runtime.Destroy(first);
    test.Step();  // gone at the end of this frame
    EXPECT_TRUE(Warned(2));
    // The panel drops a destroyed source while running a frame, and during the previous frame the
    // source still existed, so a second step is needed.
    test.Step();
    EXPECT_FALSE(Warned(2));
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(2)->DangerCount(), 0u);
}

TEST_F(PanelHazardFixture, AHighlightShowsOnlyInFramesWhoseLateStepAsks) {
    // This must be the panel that the highlighter asks for, number 5.
    engine::Object* highlight = PanelGroup::Instance()->getPanel(5)->Find(PanelGroup::RangeEffectName);
    // The sequence covers switching on, switching off and two requests in a row. A highlight that
    // stayed on after a single request would fail in the second round.
    for (bool ask : {true, false, true, true, false}) {
        highlighter->ask = ask;
        test.Step();
        EXPECT_EQ(highlight->ActiveSelf(), ask);
    }
}

TEST_F(PanelHazardFixture, AFreezeThawsInTheFirstFramePastItsTime) {
    auto& freeze = test.Create("boss").AddComponent<PanelDisable>();
    // Panel 4 is frozen for 5 s, and the ice is in place on return from Setup, before any frame
    // runs.
    freeze.Setup(4, 5);
    EXPECT_FALSE(conditions->IsAlive(4));
    // It thaws in the frame that starts past 5 s.
    test.Step(PanelHazardFramesToPass(5));
    // The frame that carries the sum past 5 s does not thaw yet, because the time is compared
    // before that frame's share is added.
    EXPECT_FALSE(conditions->IsAlive(4));
    test.Step();
    EXPECT_TRUE(conditions->IsAlive(4));
    // The freeze removes its own component once it has thawed the panel; the object that carried
    // it stays.
    EXPECT_EQ(test.runtime.Find("boss")->GetComponent<PanelDisable>(), nullptr);
}

TEST_F(PanelHazardFixture, TwoFreezesOnOnePanelTheFirstThawRemovesIce) {
    engine::Object& boss = test.Create("boss");
    boss.AddComponent<PanelDisable>().Setup(6, 1);
    boss.AddComponent<PanelDisable>().Setup(6, 10);
    // Ice is not counted per freeze. Clearing one of the two frees panel 6 even though the other
    // has time left, so overlapping freezes do not extend each other.
    boss.GetComponent<PanelDisable>()->PanelClear();
    test.Step();
    EXPECT_TRUE(conditions->IsAlive(6));
}

TEST_F(PanelHazardFixture, NoDamageFieldIsLaidWhileTheBossChangesItsModeAfterAPreventedDeath) {
    // The armed pass is the control: it shows that merely having the prevention component does not
    // stop a field, and that the mode change does.
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "changing" : "armed");
        engine::Object& boss = test.Create("boss");
        auto& prevention = boss.AddComponent<DeathPrevention>();
        prevention.Setup(nullptr, 0, 2);
        // The mode change has to begin before the field is added, since the field is refused when
        // it is laid.
        if (changing) prevention.BeginModeChange();
        boss.AddComponent<DamagePanel>().Setup(5, nullptr, 1, 0.1f, 1);
        // One frame lets a refused field disappear. A field that was accepted lasts 1 s and is
        // still there.
        test.Step();
        EXPECT_EQ(boss.GetComponent<DamagePanel>() != nullptr, !changing);
        // The next pass creates another object named "boss" and another field on panel 5, so this
        // one has to be gone at once and not at the end of a frame.
        test.runtime.DestroyImmediate(boss);
    }
}

TEST_F(PanelHazardFixture, ADamageFieldEndsInTheFirstFramePastItsTime) {
    engine::Object& boss = test.Create("boss");
    boss.AddComponent<DamagePanel>().Setup(5, nullptr, 1, 0.1f, 1);
    // The same frame rule as for the freeze: the field is still present after the frame that takes
    // its time past 1 s and goes in the one after.
    test.Step(PanelHazardFramesToPass(1));
    EXPECT_NE(boss.GetComponent<DamagePanel>(), nullptr);
    test.Step();
    EXPECT_EQ(boss.GetComponent<DamagePanel>(), nullptr);
}
