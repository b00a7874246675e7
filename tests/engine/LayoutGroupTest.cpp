/*
 * Builds small UI trees and checks the rectangles that layout components give to children and to
 * the group itself. The fixture supplies one group under a canvas, and each test adds a layout
 * component, settings and children to it before layout runs. Placement tests then rebuild the
 * group directly and compare every listed child with an expected rectangle measured from the
 * group's top left corner. The size-fitting tests instead step the runtime and read the resulting
 * sizes. Settings and children must be in place before that rebuild or step, because the
 * expectations are read straight after it.
 */
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// A child's rectangle relative to its group: left and top edges measured inwards, and size.
struct Placement {
    // Top grows downwards, the opposite of world y, so stacked children have increasing values
    // that can be read off like a page.
    float left, top, width, height;
};

// Subtracts world corners, which gives edge distances whatever the anchors or pivots are. The
// child must have a parent with a RectTransform, as neither pointer is checked. Width and height
// come from differences along a single axis, so the result holds only for unrotated rectangles.
Placement PlacementOf(const RectTransform& child) {
    const auto& parent = *child.GetObject().Parent()->GetComponent<RectTransform>();
    const auto corners = child.WorldCorners();        // bottom-left, top-left, top-right, bottom-right
    const auto parentCorners = parent.WorldCorners();
    return {corners[1].x - parentCorners[1].x, parentCorners[1].y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
}

// Members initialise in declaration order: the canvas needs the runtime and the group needs the
// canvas, so reordering them would use an object before it exists.
struct LayoutGroupTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    RectTransform& group = MakeRect(canvas, "Group", {200, 300});

    // Creation order is the order in which the expectations list the children. The pointers refer
    // to objects in the UI tree and must not be used after the fixture's runtime is gone.
    std::vector<RectTransform*> AddChildren(std::vector<Vector2> sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            children.push_back(&MakeRect(group.GetObject(), "Child" + std::to_string(i), sizes[i]));
        return children;
    }
    void ExpectPlacements(const std::vector<RectTransform*>& children, const std::vector<Placement>& expected) {
        // Rebuilding here applies the settings at once, so placement tests need no runtime step.
        engine::LayoutRebuilder::Rebuild(group.GetObject());
        // Guards the indexing below. A failed ASSERT returns from this helper only, so the calling
        // test carries on after it.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Placement actual = PlacementOf(*children[i]);
            EXPECT_NEAR(actual.left, expected[i].left, 1e-3) << "child " << i;
            EXPECT_NEAR(actual.top, expected[i].top, 1e-3) << "child " << i;
            EXPECT_NEAR(actual.width, expected[i].width, 1e-3) << "child " << i;
            EXPECT_NEAR(actual.height, expected[i].height, 1e-3) << "child " << i;
        }
    }
};

struct VerticalCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    engine::TextAnchor alignment;
    std::vector<Placement> placements;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class VerticalLayoutGroupPlaces : public LayoutGroupTest, public testing::WithParamInterface<VerticalCase> {};

// Group 200 x 300, padding left 10 right 20 top 5 bottom 0, spacing 4; children 50 x 40 and 80 x 60,
// the second with a preferred height of 70.
TEST_P(VerticalLayoutGroupPlaces, ChildrenByItsSettings) {
    auto& layout = group.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({10, 20, 5, 0});
    layout.SetSpacing(4);
    layout.SetChildControl(GetParam().controlWidth, GetParam().controlHeight);
    layout.SetChildForceExpand(GetParam().expandWidth, GetParam().expandHeight);
    layout.SetChildAlignment(GetParam().alignment);
    auto children = AddChildren({{50, 40}, {80, 60}});
    // Gives the second child a preferred height different from its own 60, so the cases show which
    // is used: 60 while height is not controlled, 70 once it is.
    children[1]->GetObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(70);
    ExpectPlacements(children, GetParam().placements);
}

// Tops accumulate height plus spacing: uncontrolled, the second child starts at 5 + 40 + 4 = 49.
// When expanding, each child gets 221 / 2 = 110.5 on top of its preferred height, so the second is
// 70 + 110.5 = 180.5 high, starts at 5 + 110.5 + 4 = 119.5 and ends exactly at 300.
INSTANTIATE_TEST_SUITE_P(
    Table, VerticalLayoutGroupPlaces,
    testing::Values(
        VerticalCase{"KeepsSizesStackedFromTheTop", false, false, false, false, engine::TextAnchor::UpperLeft,
                     {{10, 5, 50, 40}, {10, 49, 80, 60}}},
        VerticalCase{"CentresAcrossAndDown", false, false, false, false, engine::TextAnchor::MiddleCenter,
                     // content 104 high in 295: starts at 5 + 95.5; widths centred in 170.
                     {{10 + 60, 100.5f, 50, 40}, {10 + 45, 144.5f, 80, 60}}},
        VerticalCase{"ControlsSizesFromPreferred", true, true, false, false, engine::TextAnchor::UpperLeft,
                     // without a preferred width children are 0 wide; heights 0 and 70.
                     {{10, 5, 0, 0}, {10, 9, 0, 70}}},
        VerticalCase{"ExpandsToFillTheGroup", true, true, true, true, engine::TextAnchor::UpperLeft,
                     // 295 - 4 - 70 = 221 shared by two flexible children.
                     {{10, 5, 170, 110.5f}, {10, 119.5f, 170, 180.5f}}}),
    [](const testing::TestParamInfo<VerticalCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutGroupTest, HorizontalGroupLaysOutLeftToRightAndSkipsIgnoredChildren) {
    auto& layout = group.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildControl(false, false);
    layout.SetChildForceExpand(false, false);
    auto children = AddChildren({{30, 20}, {99, 99}, {40, 50}});
    // An ignored child takes neither room nor spacing: the third lands at 30 + 10 = 40, where
    // counting the 99 wide one would push it to 149.
    children[1]->GetObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    const Placement ignoredBefore = PlacementOf(*children[1]);
    ExpectPlacements({children[0], children[2]}, {{0, 0, 30, 20}, {40, 0, 40, 50}});
    const Placement ignoredAfter = PlacementOf(*children[1]);
    // Compared exactly, without a tolerance, since layout should not write to this child at all.
    EXPECT_EQ(ignoredAfter.left, ignoredBefore.left);
    EXPECT_EQ(ignoredAfter.top, ignoredBefore.top);
}

struct GridCase {
    const char* name;
    engine::GridConstraint constraint;
    // Has no bearing on the Flexible case, which passes 1 yet expects three columns.
    int count;
    engine::GridCorner corner;
    engine::GridAxis axis;
    std::vector<Placement> placements;
};

class GridLayoutGroupPlaces : public LayoutGroupTest, public testing::WithParamInterface<GridCase> {};

// Group 200 wide, cells 60 x 30, spacing 5 x 10: three columns fit (60 + 65 + 65 = 190).
TEST_P(GridLayoutGroupPlaces, CellsByItsSettings) {
    auto& grid = group.GetObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({60, 30});
    grid.SetSpacing({5, 10});
    grid.SetConstraint(GetParam().constraint);
    grid.SetConstraintCount(GetParam().count);
    grid.SetStartCorner(GetParam().corner);
    grid.SetStartAxis(GetParam().axis);
    // Children start at 1 x 1, so the expected 60 x 30 can only come from the cell size.
    auto children = AddChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    ExpectPlacements(children, GetParam().placements);
}

// Column lefts step by 60 + 5 = 65 and row tops by 30 + 10 = 40. Starting from the upper right
// swaps the columns within the two-column block, not across the group: the first cell sits at 65,
// not at 200 - 60 = 140.
INSTANTIATE_TEST_SUITE_P(
    Table, GridLayoutGroupPlaces,
    testing::Values(
        GridCase{"FlexibleFillsRows", engine::GridConstraint::Flexible, 1, engine::GridCorner::UpperLeft,
                 engine::GridAxis::Horizontal, {{0, 0, 60, 30}, {65, 0, 60, 30}, {130, 0, 60, 30}, {0, 40, 60, 30}}},
        GridCase{"FixedTwoColumns", engine::GridConstraint::FixedColumnCount, 2, engine::GridCorner::UpperLeft,
                 engine::GridAxis::Horizontal, {{0, 0, 60, 30}, {65, 0, 60, 30}, {0, 40, 60, 30}, {65, 40, 60, 30}}},
        GridCase{"FromTheUpperRight", engine::GridConstraint::FixedColumnCount, 2, engine::GridCorner::UpperRight,
                 engine::GridAxis::Horizontal, {{65, 0, 60, 30}, {0, 0, 60, 30}, {65, 40, 60, 30}, {0, 40, 60, 30}}},
        GridCase{"ColumnsFirst", engine::GridConstraint::FixedRowCount, 2, engine::GridCorner::UpperLeft,
                 engine::GridAxis::Vertical, {{0, 0, 60, 30}, {0, 40, 60, 30}, {65, 0, 60, 30}, {65, 40, 60, 30}}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutGroupTest, GridReportsItsPreferredHeightFromTheRows) {
    auto& grid = group.GetObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({60, 30});
    grid.SetSpacing({5, 10});
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // Seven children in three columns need three rows, the last holding a single cell, so the row
    // count has to round up.
    AddChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto& fitter = group.GetObject().AddComponent<engine::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::FitMode::PreferredSize);
    fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    test.Step();  // the late step lays the tree out
    EXPECT_FLOAT_EQ(group.Size().y, 3 * 30 + 2 * 10);
    EXPECT_FLOAT_EQ(group.Size().x, 3 * 60 + 2 * 5);
}

TEST_F(LayoutGroupTest, SizeFitterWrapsTextAtItsWidthBeforeSizingHeight) {
    auto& column = group.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    // Without expansion the label keeps the height its text needs instead of stretching to fill
    // the group.
    column.SetChildForceExpand(false, false);
    auto& fitter = group.GetObject().AddComponent<engine::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::FitMode::PreferredSize);
    auto& label = MakeRect(group.GetObject(), "Label", {10, 10});
    auto& text = label.GetObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    // Fifteen characters at 20 each make 300, so ten fit on the first line and five wrap.
    text.SetText("あいうえおかきくけこさしすせそ");  // 300 wide: two lines in 200
    test.Step();
    // The width must settle first: the height of 40 is two lines at 200 wide, while an unwrapped
    // line would give 20. No horizontal fit is set, so the group stays 200 wide and caps the
    // label.
    EXPECT_FLOAT_EQ(label.Size().x, 200);
    EXPECT_FLOAT_EQ(label.Size().y, 40);
    EXPECT_FLOAT_EQ(group.Size().y, 40);
}

}  // namespace
