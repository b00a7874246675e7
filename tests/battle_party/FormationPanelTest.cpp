// Panel keys, numbers, lanes and places, the registry of live panels and the panel-set text.

#include "FormationPanelBoardBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds the nine-panel board for each test without running a frame; the panels are registered as
// soon as the builder has activated the board.
struct FormationPanelBoardFixture : testing::Test {
    void SetUp() override { BuildFormationPanelBoard(test); }
    testing_support::TestRuntime test;
};

namespace {

// Keeps the order of the list, so comparing the result with a vector checks the order of the
// panels as well as their selection.
std::vector<int32_t> FormationPanelNumbers(const std::vector<FormationPanel*>& panels) {
    std::vector<int32_t> numbers;
    for (const FormationPanel* panel : panels) numbers.push_back(panel->PanelNumber());
    return numbers;
}

}  // namespace

TEST(FormationPanelNumber, KeysNumbersLanesAndPlaces) {
    struct Case {
        FormationPanelKey key;
        int32_t number, lane, place;
    };
    for (const Case& c : std::vector<Case>{{FormationPanelKey::Panel1, 1, 1, 1},
                                           {FormationPanelKey::Panel3, 3, 1, 3},
                                           {FormationPanelKey::Panel5, 5, 2, 2},
                                           {FormationPanelKey::Panel7, 7, 3, 1},
                                           {FormationPanelKey::Panel9, 9, 3, 3}}) {
        EXPECT_EQ(formation_panel::NumberOf(c.key), c.number);
        EXPECT_EQ(formation_panel::KeyOf(c.number), c.key);
        // Each key is a single bit: panel n has the value 1 << (n - 1), so panel 5 is 16.
        EXPECT_EQ(static_cast<int32_t>(c.key), 1 << (c.number - 1));
        EXPECT_EQ(formation_panel::LaneOf(c.number), c.lane);
        EXPECT_EQ(formation_panel::PlaceOf(c.number), c.place);
        // Numbers run along a lane first: (lane - 1) * 3 + place, so lane 3, place 1 gives 7.
        EXPECT_EQ(formation_panel::NumberAt(c.lane, c.place), c.number);
    }
    EXPECT_EQ(formation_panel::NumberOf(FormationPanelKey::None), 0);
    // The value 3 has the bits of panels 1 and 2 set. A combination is not one panel, so it gives
    // 0 just as None does.
    EXPECT_EQ(formation_panel::NumberOf(static_cast<FormationPanelKey>(3)), 0);
    EXPECT_EQ(formation_panel::KeyOf(10), FormationPanelKey::None);
    EXPECT_EQ(formation_panel::KeyOf(0), FormationPanelKey::None);
    // A lane or place off the board gives -1, whereas a key without a number gives 0, so callers
    // cannot test both with the same value.
    EXPECT_EQ(formation_panel::NumberAt(0, 1), -1);
    EXPECT_EQ(formation_panel::NumberAt(1, 4), -1);
}

TEST_F(FormationPanelBoardFixture, LookupsByKeyNumberLaneAndPlace) {
    FormationPanel* seven = FormationPanel::GetFromPanelKey(FormationPanelKey::Panel7);
    ASSERT_NE(seven, nullptr);
    // Objects are named lane first, then place. Column() returns the lane and Row() the place.
    EXPECT_EQ(seven->GetObject().Name(), "3_1");
    EXPECT_EQ(seven->Column(), 3);
    EXPECT_EQ(seven->Row(), 1);
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(7), seven);
    EXPECT_EQ(FormationPanel::GetFromPanelKey(FormationPanelKey::None), nullptr);
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(10), nullptr);
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(FormationPanel::INVALID_PANEL_NUMBER), nullptr);
    // A column is a whole lane, 4 to 6 here, while a row takes the same place from each lane.
    EXPECT_EQ(FormationPanelNumbers(FormationPanel::GetFromColumn(2)), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(FormationPanelNumbers(FormationPanel::GetFromRow(3)), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_TRUE(FormationPanel::GetFromRow(4).empty());
    // The group returns the panel's object and the registry its component, and both must lead to
    // the same panel.
    EXPECT_EQ(PanelGroup::Instance()->getPanel(7), &seven->GetObject());
    EXPECT_EQ(PanelGroup::Instance()->getPanel(0), nullptr);
}

TEST_F(FormationPanelBoardFixture, ADestroyedPanelLeavesTheRegistry) {
    test.runtime.Destroy(FormationPanel::GetFromPanelNumber(5)->GetObject());
    // Destruction takes effect with the frame, so the registry is checked after a step. The column
    // list then closes up and holds no null entry.
    test.Step();
    EXPECT_EQ(FormationPanel::GetFromPanelNumber(5), nullptr);
    EXPECT_EQ(FormationPanelNumbers(FormationPanel::GetFromColumn(2)), (std::vector<int32_t>{4, 6}));
}

TEST_F(FormationPanelBoardFixture, PanelSetText) {
    struct Case {
        // Plain entries are panel numbers; entries in parentheses are lane and place offsets from
        // the origin. From panel 1, (1_0) is lane 2, place 1, which is 4, and (0_1) is 2, while
        // offsets leaving the board are dropped. Repeats keep their first position, and unusable
        // entries are skipped without ending the parse. Plain numbers come before offsets in the
        // result: "(-1_-1)_(1_1)_5" from 5 gives 5, 1, 9.
        int32_t origin;  // 0: the form without an origin
        std::string text;
        std::vector<int32_t> numbers;
    };
    for (const Case& c : std::vector<Case>{
             {0, "1_5_9", {1, 5, 9}},
             {0, "9_9_1", {9, 1}},
             {0, "0_10_x_3", {3}},
             {0, "", {}},
             {0, "(0_0)_2", {2}},
             {1, "(0_0)_(-1_0)_(1_0)_(0_-1)_(0_1)", {1, 4, 2}},
             {5, "(-1_-1)_(1_1)_5", {5, 1, 9}},
             {9, "(1_0)_(0_1)", {}},
         }) {
        // Without an origin an offset has nothing to refer to, so that form drops "(0_0)" and
        // keeps just the plain 2.
        const std::vector<FormationPanel*> panels =
            c.origin == 0 ? FormationPanel::Parse(c.text) : FormationPanel::Parse(*FormationPanel::GetFromPanelNumber(c.origin), c.text);
        EXPECT_EQ(FormationPanelNumbers(panels), c.numbers) << c.origin << " " << c.text;
    }
}

TEST_F(FormationPanelBoardFixture, LaneOfAnObjectByItsHeight) {
    // Anchors of lanes 1, 2, 3 stand at y -10, -110, -210: midpoints -60 and -160.
    engine::Object& probe = test.Create("probe");
    // A height exactly on a midpoint belongs to the lane below: -59 is lane 1 and -60 is lane 2.
    // Heights beyond the outer lanes fall to the nearest one, as -500 does to lane 3.
    for (auto [y, lane] : std::vector<std::pair<float, int32_t>>{{0, 1}, {-59, 1}, {-60, 2}, {-100, 2}, {-160, 3}, {-500, 3}}) {
        probe.SetPosition({0, y, 0});
        EXPECT_EQ(PanelGroup::GetLineNo(probe), lane) << y;
    }
    EXPECT_EQ(PanelGroup::GetLineNoFromPanelNo(4), 2);
    // The line's height is that of the anchor and not of the panel: 100 - 300 - 10 = -210.
    EXPECT_FLOAT_EQ(PanelGroup::getPanelLineY(3), -210);
}
