// The treasure-hunt reward list on the packed sample templates: the window of row objects for the step
// reached, stamps and the walker, the rows' directions and lines, the background, recycling and gap
// repair while scrolling fast both ways, and the popup around the page.
#include "gacha/TreasureDetailPage.h"

#include "TreasureListFixture.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "gacha/TreasureDetail.h"
#include "gacha/TreasureDetailItem.h"
#include "gacha/TreasureHunt_RoadLine.h"
#include "shell/PopupBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Opens the reward list on roads of different lengths and checks which rows its few row objects
// show. A row holds five steps, and a window of at most five row objects, from MinRoad to MaxRoad,
// stands for the whole road; scrolling moves those objects to other rows and refills them. The
// tests build a page for a step reached, step frames or move the scroll position, and then compare
// each object's place with the row and steps it shows. The last test reaches the page through its
// popup instead.
class TreasureDetailPageTest : public gacha_test::TreasureListFixture {
protected:
    TreasureDetailPage* Open(int rewards, int step) {
        engine::Object* parent = PopupBase::ParentNode();
        EXPECT_NE(parent, nullptr);
        TreasureDetailPage* page = TreasureDetailPage::Create(Road(rewards), parent ? *parent : test.Create("Parent"), step);
        EXPECT_NE(page, nullptr) << logged;
        return page;
    }
    /// The row index a row object stands at, from its local y.
    static int RowAtY(const TreasureDetailPage& page, const engine::Object& road) {
        // A row's centre lies at y = -(row + 1/2) * pitch. With a pitch of 150 and y = -375 this
        // gives (375 - 75) / 150 = row 2. Rounding hides an offset below half a pitch, so the
        // scrolling test checks the distances as well.
        return static_cast<int>(std::lround((-road.LocalPosition().y - page.RoadY() / 2) / page.RoadY()));
    }
    /// Every row object stands at the row it shows and its active step views show that row's steps.
    static void ExpectRowsShowTheirPlaces(const TreasureDetailPage& page, int rewards) {
        for (engine::Object* road : page.RoadList()) {
            const int row = RowAtY(page, *road);
            EXPECT_EQ(page.RowOf(*road), row) << "row object at y " << road->LocalPosition().y;
            int k = 0;
            for (engine::Object* child : road->Find(TreasureDetailPage::RoadPath)->Children()) {
                auto* view = child->GetComponent<TreasureDetailItem>();
                // Children without a step view and hidden views do not count, so k is the place
                // among the visible steps.
                if (!view || !child->ActiveSelf()) continue;
                // The children are in step order in every row. Rows that run right to left differ
                // in their grid's start corner, not in their children's order.
                EXPECT_EQ(view->GetStepNumber(), TreasureDetailPage::GetRoadStep(row) + k) << "row " << row;
                EXPECT_LE(view->GetStepNumber(), rewards);
                ++k;
            }
            // The last row may be short: with 23 rewards, row 4 must show 23 - 20 = 3 steps.
            EXPECT_EQ(k, std::min(5, rewards - 5 * row)) << "row " << row;
        }
    }
    // Sorted because recycled row objects need not be in the list in the order of their places.
    static std::vector<float> SortedYs(const TreasureDetailPage& page) {
        std::vector<float> ys;
        for (engine::Object* road : page.RoadList()) ys.push_back(road->LocalPosition().y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }
};

struct WindowCase {
    const char* name;
    int rewards;
    int step;
    int minRoad, maxRoad;
    int walker;  ///< the step the walker stands on; 0 for none
    bool complete;
};

// GoogleTest finds this overload by its name and prints the case's name in messages instead of the
// struct's bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class TreasureDetailPageWindow : public TreasureDetailPageTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(TreasureDetailPageWindow, HoldsTheRowsAroundTheStepReachedWithStampsAndTheWalker) {
    const WindowCase& c = GetParam();
    TreasureDetailPage* page = Open(c.rewards, c.step);
    ASSERT_NE(page, nullptr);
    // Read before the first frame, so the check at the end sees the position the page was created
    // with and not one the scroll view has since changed.
    const float contentY = page->NodeGroup().ScrollContent->LocalPosition().y;
    test.Step();
    EXPECT_EQ(page->MinRoad(), c.minRoad);
    EXPECT_EQ(page->MaxRoad(), c.maxRoad);
    EXPECT_EQ(static_cast<int>(page->RoadList().size()), c.maxRoad - c.minRoad + 1);
    EXPECT_LE(page->RoadList().size(), 5u);
    EXPECT_EQ(page->TreasureComplete(), c.complete);
    // Rounds up to whole rows: 23 rewards give (23 + 4) / 5 = 5.
    EXPECT_EQ(page->RoadNum(), (c.rewards + 4) / 5);
    ExpectRowsShowTheirPlaces(*page, c.rewards);
    int walkers = 0;
    for (const auto& ref : page->ListItemInstances()) {
        TreasureDetailItem* view = ref.Get();
        ASSERT_NE(view, nullptr);
        const int number = view->GetStepNumber();
        // Every step up to the one reached is stamped. Step 0 therefore stamps none, and step 40
        // on a road of 25 stamps all.
        EXPECT_EQ(view->NodeGroup().Stamp->ActiveSelf(), number <= c.step) << "step " << number;
        if (engine::Object* walker = view->Walker()) {
            ++walkers;
            EXPECT_EQ(number, c.walker);
            // Directions repeat every ten steps: 1 to 5 run to the right, 6 to 10 to the left.
            // Step 21 gives place 1 and a scale of 0.5, step 16 gives 6 and step 10 gives 0, both
            // -0.5.
            const int place = number % 10;
            EXPECT_FLOAT_EQ(walker->LocalScale().x, place >= 1 && place <= 5 ? 0.5f : -0.5f) << "faces its row's way";
            EXPECT_FLOAT_EQ(walker->LocalPosition().y, -50);
        }
    }
    EXPECT_EQ(walkers, c.walker ? 1 : 0);
    const float pitch = page->RoadY();
    // A step past the end counts as the last one. Step 48 is in row (48 - 1) / 5 = 9, so the
    // content starts nine pitches down, capped by the road's length. For step 0 the integer
    // division gives row 0.
    const int reached = std::min(c.step, c.rewards);
    const float top = std::min(static_cast<float>(std::max(0, (reached - 1) / 5)) * pitch, page->RoadNum() * 150.0f);
    EXPECT_FLOAT_EQ(contentY, top) << "the row reached at the top";
}

// The window begins at the row reached and is pushed back where the road ends: step 16 is in row 3
// and gives 3 to 7, while step 48 is in row 9 and gives 5 to 9. Ten rewards fill two rows. No
// walker stands at the start or on a completed road.
INSTANTIATE_TEST_SUITE_P(
    Steps, TreasureDetailPageWindow,
    testing::Values(WindowCase{"start", 25, 0, 0, 4, 0, false}, WindowCase{"complete", 25, 25, 0, 4, 0, true},
                    WindowCase{"last_five_rows", 50, 48, 5, 9, 48, false}, WindowCase{"step_5_in_row_0", 50, 5, 0, 4, 5, false},
                    WindowCase{"step_10_in_row_1", 50, 10, 1, 5, 10, false},
                    WindowCase{"step_16_faces_left", 50, 16, 3, 7, 16, false},
                    WindowCase{"step_21_faces_right", 50, 21, 4, 8, 21, false},
                    WindowCase{"ten_rewards", 10, 3, 0, 1, 3, false}, WindowCase{"short_last_row", 23, 22, 0, 4, 22, false},
                    WindowCase{"past_the_end", 25, 40, 0, 4, 0, true}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(TreasureDetailPageTest, RowsRunLeftToRightThenRightToLeftWithTheirLines) {
    TreasureDetailPage* page = Open(25, 0);
    ASSERT_NE(page, nullptr);
    for (engine::Object* road : page->RoadList()) {
        const int row = page->RowOf(*road);
        auto* grid = road->GetComponentInChildren<engine::GridLayoutGroup>(true);
        ASSERT_NE(grid, nullptr);
        const bool leftToRight = row % 2 == 0;
        EXPECT_EQ(grid->StartCorner(), leftToRight ? engine::GridCorner::UpperLeft : engine::GridCorner::UpperRight) << row;
        // A y component of 1 in the rotation is a half turn about the y axis, 0 is no turn. Both
        // signs describe the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(road->Find(TreasureDetailPage::RoadLinePath)->LocalRotation().y), leftToRight ? 1 : 0, 1e-3f);
        auto* horizontal = road->Find(TreasureDetailPage::HorizontalLinePath)->GetComponent<TreasureHunt_RoadLine>();
        auto* vertical = road->Find(TreasureDetailPage::VerticalLinePath)->GetComponent<TreasureHunt_RoadLine>();
        const float horizontalWidth = horizontal->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
        const float verticalWidth = vertical->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
        // A full horizontal line is 640 wide. The first and last of the five rows have half of it,
        // 320, plus the edge, and the first row has no vertical line because nothing comes before
        // it.
        if (row == 0) {
            EXPECT_FLOAT_EQ(verticalWidth, 0) << "no row above the first";
            EXPECT_FLOAT_EQ(horizontalWidth, 320 + TreasureHunt_RoadLine::RoadEdgeX) << "from the first step";
        } else if (row == 4) {
            EXPECT_FLOAT_EQ(horizontalWidth, 320 + TreasureHunt_RoadLine::RoadEdgeX) << "to the last step";
            EXPECT_GT(verticalWidth, 0);
        } else {
            EXPECT_FLOAT_EQ(horizontalWidth, 640);
            EXPECT_GT(verticalWidth, 0);
        }
    }
}

TEST_F(TreasureDetailPageTest, TheBackgroundMovesByMaxStepTimesTheChangeOfTheScrollPosition) {
    TreasureDetailPage* page = Open(50, 12);
    ASSERT_NE(page, nullptr);
    // The road's 50 rewards plus 1, less the step reached, give 39, the factor for the
    // background's movement below.
    EXPECT_EQ(page->MaxStep(), 51 - 12);
    engine::Object* bg = page->NodeGroup().ScrollBG.Get();
    ASSERT_NE(bg, nullptr);
    // The first call sets the scroll position that the next one is measured from, so the
    // background's y is read after it.
    page->OnSlide({0, 0.5f});
    const float before = bg->LocalPosition().y;
    page->OnSlide({0, 0.3f});
    // The difference is the old position less the new one, 0.5 - 0.3 = 0.2, so the background
    // moves by 39 * 0.2 = 7.8.
    EXPECT_NEAR(page->DifferenceSlideValue(), 0.2f, 1e-5f);
    EXPECT_NEAR(bg->LocalPosition().y - before, 39 * 0.2f, 1e-3f);
    page->OnSlide({0, 0.6f});
    // Moves add up: 0.2 followed by -0.3 leaves -0.1 from the starting point, whatever the way
    // there.
    EXPECT_NEAR(bg->LocalPosition().y - before, 39 * -0.1f, 1e-3f);
}

TEST_F(TreasureDetailPageTest, TheStartRowHasNoStepAndTheBackgroundStartsAtTheStepReached) {
    TreasureDetailPage* zero = Open(25, 0);
    ASSERT_NE(zero, nullptr);
    // The rule of the test above would give 25 + 1 - 0 = 26; at step 0 the page has one less.
    EXPECT_EQ(zero->MaxStep(), 25) << "one less at the start";
    EXPECT_EQ(zero->MinStep(), 1);
    EXPECT_EQ(zero->ListItemInstances().size(), 25u);
    EXPECT_EQ(zero->ListItemInstances().front()->GetStepNumber(), 1);
}

// Fast scrolling moves each row object by one window place a frame; the gap repair at either end
// leaves them one pitch apart, each showing the row it stands at.
TEST_F(TreasureDetailPageTest, ScrollingFastBothWaysLeavesTheRowsOnePitchApart) {
    // 100 rewards make 20 rows, so the window of five has to travel 15 rows in 8 frames, far more
    // than one row a frame.
    const int rewards = 100;
    TreasureDetailPage* page = Open(rewards, 0);
    ASSERT_NE(page, nullptr);
    engine::ScrollRect* scroll = page->ScrollRect();
    ASSERT_NE(scroll, nullptr);
    // Clamped movement keeps the scroll view from overshooting the ends and springing back, which
    // would shift the window during the checks.
    scroll->SetMovementType(engine::MovementType::Clamped);
    const std::size_t views = page->ListItemInstances().size();
    // The position runs from 1 at the top to 0 at the bottom, and the last pass of the loop sets
    // the target exactly.
    const auto scrollTo = [&](float from, float to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            scroll->SetVerticalNormalizedPosition(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
            test.Step();
        }
        // Row objects can lag behind a fast scroll, so these extra frames let them catch up before
        // anything is checked.
        test.Step(20);
    };
    scrollTo(1, 0, 8);
    EXPECT_EQ(page->MaxRoad(), page->RoadNum() - 1) << "the window reached the last row";
    std::vector<float> ys = SortedYs(*page);
    ASSERT_EQ(ys.size(), 5u);
    // Equal distances prove that no row is left out and that no two objects share a place.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], page->RoadY()) << "towards the end";
    ExpectRowsShowTheirPlaces(*page, rewards);
    scrollTo(0, 1, 8);
    EXPECT_EQ(page->MinRoad(), 0) << "the window is back at the first row";
    ys = SortedYs(*page);
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], page->RoadY()) << "towards the top";
    ExpectRowsShowTheirPlaces(*page, rewards);
    EXPECT_EQ(page->ListItemInstances().size(), views) << "rows are refilled, never made anew";
    EXPECT_FALSE(page->RoadChack());
}

TEST_F(TreasureDetailPageTest, ThePopupBuildsThePageOnceItHasAppearedAndItsCloseButtonClosesIt) {
    TreasureDetail* popup = TreasureDetail::Create(Road(25), 7);
    ASSERT_NE(popup, nullptr) << logged;
    EXPECT_EQ(popup->Page(), nullptr) << "not before the appear sequence";
    popup->Appear();
    // The input listener appears when the appear sequence is over. The limit of 90 frames turns a
    // popup that never finishes into a failure of the next assertion.
    for (int i = 0; i < 90 && !popup->GetInputListener(); ++i) test.Step();
    ASSERT_NE(popup->GetInputListener(), nullptr);
    TreasureDetailPage* page = popup->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetObject().Parent(), popup->NodeGroup().PagePosition.Get());
    EXPECT_EQ(page->CurrentStep(), 7);
    // The popup destroys itself after closing, so the wait below needs a reference that turns
    // false and not the raw pointer.
    const engine::Ref<TreasureDetail> held = popup;
    popup->NodeGroup().CloseButton->GetComponent<engine::Button>()->OnClick().Raise();
    for (int i = 0; i < 90 && held; ++i) test.Step();
    EXPECT_FALSE(held) << "closed and gone";
}

}  // namespace
