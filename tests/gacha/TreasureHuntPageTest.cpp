// The treasure hunt's reward road over the gacha scene after a login against the development server,
// on roads made in the test: where the walk starts and ends, the step views, the walk's triggers and
// stamps, the skip, the gauge, the recycling of the five views and the road line's end.
#include "gacha/TreasureHuntPage.h"

#include "GachaSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gacha/TreasureHunt_ClearEffect.h"
#include "gacha/TreasureHunt_RoadLine.h"
#include "gacha/TreasuresPageItem.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using net::wire::PresentType;

/// rewards rows after the start row: items, with a character on step 3 and an element stone on step 4.
TreasureRoad RoadOf(int rewards) {
    // The start row comes first, so a row's index in the road equals its step, and a road without
    // rewards still has one row.
    TreasureRoad road{{TreasureRoadTable::StartRow()}, std::nullopt};
    for (int step = 1; step <= rewards; ++step) {
        std::string type = "1";
        int id = 2, count = step * 10;
        // The commas join the three assignments into one statement, so all of them depend on the
        // condition. The order matters too, as these lines replace the defaults set above.
        if (step == 3) type = "4", id = 10009, count = 1;
        if (step == 4) type = "5", id = 20001, count = 1;
        if (step == 6) type = "2", id = 1, count = 3;
        road.rows.emplace_back(std::to_string(step), 1, type, id, count, step);
        // Taken from the row just added. A road with fewer than three rewards keeps no character.
        if (step == 3) road.character = road.rows.back();
    }
    return road;
}

// A reference whose object is missing or destroyed counts as not active. It looks at the node's
// own flag, not at its parents'.
bool Active(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }

bool Interactable(const engine::Ref<engine::Object>& node) {
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    return button && button->Interactable();
}

// Gives "" for a view without an animator and "?" for a state outside the list, so that a failed
// comparison tells the two apart.
std::string StateOf(const TreasuresPageItem& view) {
    const auto* animator = view.GetObject().GetComponent<engine::Animator>();
    if (!animator) return "";
    for (const char* state : {"Default", "Stamp", "StepEnd", "ThumZoom"})
        if (animator->IsName(state)) return state;
    return "?";
}

// Builds reward pages on made-up roads inside the real gacha scene. Reach comes first in each
// test, because Open puts the page's holder under the Gacha instance. Open replaces any earlier
// page and starts the walk; the tests then either read the page at once or step frames until
// WalkEnded, watching it on the way. A page has at most five views, which are recycled as the road
// moves, so a view's index is not its step once a walk has gone on.
class TreasureHuntPageTest : public gacha_test::GachaSceneFixture {
protected:
    void Reach() {
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
    }
    /// A page on a road of `rewards`, under a holder of the scene, one frame stepped.
    TreasureHuntPage* Open(int point, int itemNum, int rewards) {
        // Removes the page of an earlier case first, so one test can open several in a row with a
        // single page in the scene.
        Close();
        holder = engine::Ref<engine::Object>(&runtime.runtime.CreateObject("TreasurePageHolder", &Gacha::Instance()->GetObject()));
        holder->AddComponent<engine::RectTransform>().SetSizeDelta({960, 420});
        TreasureHuntPage* made = TreasureHuntPage::Create(holder.Get(), point, itemNum, RoadOf(rewards));
        // The page begins its walk from Appear, and the one frame stepped below lets its first
        // state settle. A failed Create is returned as null for the caller to assert on.
        if (made) made->Appear();
        page = engine::Ref<TreasureHuntPage>(made);
        runtime.Step();
        return made;
    }
    void Close() {
        // The page lives under the holder and is destroyed with it. Both references are then
        // cleared, so the next Open starts with nothing.
        if (holder) runtime.runtime.DestroyImmediate(*holder);
        holder = {};
        page = {};
    }
    /// The steps the views show, in list order; -1 for a hidden view.
    std::vector<int> Steps() const {
        std::vector<int> steps;
        for (std::size_t i = 0; i < page->ViewCount(); ++i) {
            const TreasuresPageItem* view = page->View(i);
            steps.push_back(view->GetObject().ActiveSelf() ? view->StepNumber() : -1);
        }
        return steps;
    }
    /// Steps frames until the walk's end has run, calling watch every frame.
    bool WalkToEnd(const std::function<void()>& watch = {}) {
        return StepFrames([&] {
            // Runs before the check for the end, so the watcher also sees the frame in which the
            // walk ends. The limit is 120 s at 30 frames a second.
            if (watch) watch();
            return page->WalkEnded();
        }, 30 * 120);
    }
    float GaugeX() const { return page->NodeGroup().ProgressGauge->LocalPosition().x; }
    float ContentX() const { return page->NodeGroup().ScrollContent->LocalPosition().x; }

    engine::Ref<engine::Object> holder;
    engine::Ref<TreasureHuntPage> page;
};

TEST_F(TreasureHuntPageTest, TheWalkStartsAndEndsWhereThePointAndTheNewStepsSayOnTheRoadThatExists) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    struct Case {
        int point, itemNum, rewards;
        int start, end, walk;
        std::vector<int> steps;
        bool finish, walker;
    };
    // The end is the point, limited to the last step, and the start lies itemNum steps before it
    // but not below 0. Point 40 with 2 new on a road of 25 ends at 25 and starts at 23. The finish
    // shows at once, without a walker, when there is no walk and the end is the last step.
    const std::vector<Case> cases = {
        {0, 0, 25, 0, 0, 0, {0, 1, 2, 3, 4}, false, true},
        {7, 3, 25, 4, 7, 3, {4, 5, 6, 7, 8}, false, true},
        {25, 0, 25, 25, 25, 0, {25}, true, false},     // on the last reward
        {40, 0, 25, 25, 25, 0, {25}, true, false},     // past it
        {40, 2, 25, 23, 25, 2, {23, 24, 25}, false, true},
        {2, 5, 25, 0, 2, 2, {0, 1, 2, 3, 4}, false, true},     // more new steps than steps: from the start
        {40, 30, 25, 0, 25, 25, {0, 1, 2, 3, 4}, false, true}, // and past the end as well
        {0, 0, 0, 0, 0, 0, {0}, true, false},                  // a campaign without rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << ", new " << c.itemNum << ", rewards " << c.rewards);
        ASSERT_TRUE(Open(c.point, c.itemNum, c.rewards));
        EXPECT_EQ(page->startStep, c.start);
        EXPECT_EQ(page->endStep, c.end);
        EXPECT_EQ(page->movenum, c.walk);
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(Active(page->NodeGroup().Finish), c.finish);
        EXPECT_EQ(page->Walker() != nullptr, c.walker);
        // Near the end of the road there are fewer views than five: from step 23 of 25 there are
        // three, and on the last step one.
        EXPECT_LE(page->ViewCount(), 5u);
        // With nothing to walk, the page counts as ended from the start and its two buttons can be
        // pressed. During a walk they are off.
        const bool idle = c.walk == 0;
        EXPECT_EQ(page->WalkEnded(), idle);
        EXPECT_EQ(Interactable(page->NodeGroup().TreasureHawToButton), idle);
        EXPECT_EQ(Interactable(page->NodeGroup().TreasureDetailButton), idle);
    }
}

TEST_F(TreasureHuntPageTest, TheStartShowsNoRewardAndTheSymbolsFollowTheStepBySixWithoutCountsForCharactersAndStones) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    ASSERT_TRUE(Open(0, 0, 25));
    const TreasuresPageItem& start = *page->View(0);
    EXPECT_EQ(start.Symbol(), 1);
    EXPECT_FALSE(Active(start.NodeGroup().ItemFreamImage));
    EXPECT_EQ(start.Thums(), nullptr);
    struct Case {
        int step;
        bool count;
        const char* text;
    };
    for (const Case& c : {Case{1, true, "×10"}, Case{2, true, "×20"}, Case{3, false, nullptr}, Case{4, false, nullptr}}) {
        SCOPED_TRACE(c.step);
        // The page starts at step 0, so here a view's index is also its step.
        const TreasuresPageItem& view = *page->View(static_cast<std::size_t>(c.step));
        EXPECT_TRUE(Active(view.NodeGroup().ItemFreamImage));
        ASSERT_NE(view.Thums(), nullptr);
        const auto& count = view.Thums()->NodeGroup().CountText;
        EXPECT_EQ(Active(count), c.count);
        if (c.text) {
            EXPECT_EQ(count->GetComponent<engine::Text>()->GetText(), c.text);
        }
        EXPECT_FALSE(Active(view.NodeGroup().Stamp));
    }
    EXPECT_EQ(page->View(3)->NodeGroup().ItemName->GetComponent<engine::Text>()->GetText(), "リゼ");
    // The numbers run from 1 to 6 and start over: 7 gives 1, 12 and 18 give 6. 0 also gives 6, yet
    // the view of the road's start showed symbol 1 above, so the start is not numbered by this
    // function.
    for (auto [number, symbol] : std::vector<std::pair<int, int>>{{1, 1}, {5, 5}, {6, 6}, {7, 1}, {12, 6}, {18, 6}, {0, 6}, {-1, 0}})
        EXPECT_EQ(TreasuresPageItem::SymbolNumber(number), symbol) << number;
    ASSERT_TRUE(Open(18, 0, 25));
    EXPECT_EQ(page->View(0)->Symbol(), 6) << "step 18, shown as the start";
    EXPECT_EQ(page->View(1)->Symbol(), 1) << "step 19";
}

TEST_F(TreasureHuntPageTest, TheGaugeShowsTheStepAsAShareOfTheRoad) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    for (auto [point, rewards] : std::vector<std::pair<int, int>>{{0, 25}, {7, 25}, {25, 25}, {3, 9}}) {
        ASSERT_TRUE(Open(point, 0, rewards));
        const float width = page->NodeGroup().ProgressGauge->GetComponent<engine::RectTransform>()->Size().x;
        // With a width of 0 the expected value would be 0 for every point and the comparison would
        // prove nothing.
        ASSERT_GT(width, 0);
        // The road counts its start row, hence rewards + 1. For point 3 of 9 the share is 3 / 10,
        // which puts the gauge 0.7 of its width to the left; on the last of 25 steps it is 25 / 26
        // and not quite full.
        EXPECT_FLOAT_EQ(GaugeX(), width * static_cast<float>(point) / static_cast<float>(rewards + 1) - width) << point;
    }
}

TEST_F(TreasureHuntPageTest, AWalkStampsEachStepPassedAndEndsOnTheStepReachedWithTheButtonsOn) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    struct Case {
        int point, itemNum;
        std::set<std::size_t> zoomed;  ///< views that get "ThumZoom" during the walk
    };
    // A walk of one step, 4 to 5, zooms view 1. A walk of three, 4 to 7, zooms views 1 to 3; view
    // 0 holds the step the walk starts from.
    for (const Case& c : {Case{5, 1, {1}}, Case{7, 3, {1, 2, 3}}}) {
        SCOPED_TRACE(c.itemNum);
        ASSERT_TRUE(Open(c.point, c.itemNum, 25));
        std::set<std::size_t> zoomed;
        bool stampedBeforeEnd = false, skipShown = false;
        ASSERT_TRUE(WalkToEnd([&] {
            for (std::size_t i = 0; i < page->ViewCount(); ++i)
                if (StateOf(*page->View(i)) == "ThumZoom") zoomed.insert(i);
            // Collected over the whole walk, because the skip button is hidden again by the end.
            skipShown = skipShown || Active(page->NodeGroup().TreasureSkipButton);
            // True between the first and the last step of a walk. A walk of one step has no such
            // moment, which is why stampedBeforeEnd is expected for longer walks alone.
            if (page->moveCount < c.itemNum && page->moveCount > 0)
                stampedBeforeEnd = stampedBeforeEnd || StateOf(*page->View(1)) == "Stamp";
        }));
        EXPECT_EQ(zoomed, c.zoomed);
        EXPECT_TRUE(skipShown);
        EXPECT_FALSE(Active(page->NodeGroup().TreasureSkipButton));
        EXPECT_EQ(page->moveCount, c.itemNum);
        EXPECT_EQ(page->minNumber, c.point);
        // Each step moves the content 190 to the left, so three steps end at -570.
        EXPECT_FLOAT_EQ(ContentX(), -190.0f * static_cast<float>(c.itemNum));
        EXPECT_EQ(StateOf(*page->View(static_cast<std::size_t>(c.itemNum % 5))), "StepEnd");
        EXPECT_EQ(stampedBeforeEnd, c.itemNum > 1);
        // Views still on a step passed carry its stamp; those recycled ahead carry none.
        for (std::size_t i = 0; i < page->ViewCount(); ++i) {
            const TreasuresPageItem& view = *page->View(i);
            // The step the walk started from was not passed in it: from 4 to 7, steps 5, 6 and 7
            // carry a stamp and step 4 does not.
            const bool passed = view.StepNumber() > c.point - c.itemNum && view.StepNumber() <= c.point;
            EXPECT_EQ(Active(view.NodeGroup().Stamp), passed) << view.StepNumber();
        }
        EXPECT_TRUE(Interactable(page->NodeGroup().TreasureHawToButton));
        EXPECT_TRUE(Interactable(page->NodeGroup().TreasureDetailButton));
        EXPECT_FALSE(Active(page->NodeGroup().Finish));
    }
}

TEST_F(TreasureHuntPageTest, ViewsLeavingOnTheLeftMoveToTheRightEndWithTheNextStepsAndNeverMoreThanFive) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    ASSERT_TRUE(Open(9, 9, 25));
    std::size_t most = 0;
    std::vector<float> placed;
    ASSERT_TRUE(WalkToEnd([&] {
        most = std::max(most, page->NodeGroup().ScrollContent->ChildCount());
        for (std::size_t i = 0; i < page->ViewCount(); ++i) {
            const float x = page->View(i)->GetObject().Parent()->LocalPosition().x;
            // The first five places run from 95 to 95 + 190 * 4 = 855, so a larger x belongs to a
            // view moved to the right end. Each place is noted once, in the order it first
            // appears.
            if (x > 95 + 190 * 4 && std::find(placed.begin(), placed.end(), x) == placed.end()) placed.push_back(x);
        }
    }));
    EXPECT_EQ(most, 5u);
    EXPECT_EQ(page->ViewCount(), 5u);
    ASSERT_FALSE(placed.empty());
    // Every recycled view goes exactly one place beyond the last: 1045, 1235 and so on, with no
    // gap and no place used twice.
    for (std::size_t k = 0; k < placed.size(); ++k) EXPECT_FLOAT_EQ(placed[k], 95 + 190 * static_cast<float>(5 + k));
    EXPECT_EQ(page->moveSymbol, 5 + static_cast<int>(placed.size()));
    EXPECT_EQ(page->maxNumber, 5 + static_cast<int>(placed.size()));
    // The view of the step reached holds it.
    EXPECT_EQ(page->View(9 % 5)->StepNumber(), 9);
}

TEST_F(TreasureHuntPageTest, ASkipJumpsTheGaugeAndTheViewsToTheStepReachedAndStampsOnlyTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    ASSERT_TRUE(Open(12, 10, 25));
    // Waits until two of the ten steps are done, so the skip breaks into a walk that is under way.
    ASSERT_TRUE(StepFrames([&] { return page->moveCount >= 2; }, 30 * 20));
    page->NodeGroup().TreasureSkipButton->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(WalkToEnd());
    EXPECT_TRUE(page->skip);
    EXPECT_LT(page->moveCount, 10) << "the walk stopped";
    // The skip lays the views out anew from step 12 in the first five places, so the content
    // returns to 0 and not to where a full walk would have left it.
    EXPECT_FLOAT_EQ(ContentX(), 0);
    const float width = page->NodeGroup().ProgressGauge->GetComponent<engine::RectTransform>()->Size().x;
    EXPECT_FLOAT_EQ(GaugeX(), width * 12.0f / 26.0f - width);
    EXPECT_EQ(Steps(), (std::vector<int>{12, 13, 14, 15, 16}));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(page->View(i)->GetObject().Parent()->LocalPosition().x, 95 + 190 * static_cast<float>(i));
        // The steps from 3 to 11 have no view after the skip, so the stamp of step 12 is the only
        // one to be seen.
        EXPECT_EQ(Active(page->View(i)->NodeGroup().Stamp), i == 0) << i;
    }
    EXPECT_EQ(StateOf(*page->View(0)), "StepEnd");
    EXPECT_TRUE(Interactable(page->NodeGroup().TreasureDetailButton));
}

TEST_F(TreasureHuntPageTest, TheLineEndFollowsTheLastStepsView) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    // A road of four opened at step 2 shows steps 2 to 4, so the last step has a view the line can
    // end at.
    ASSERT_TRUE(Open(2, 0, 4));
    ASSERT_NE(page->LastStepObject(), nullptr);
    runtime.Step();
    EXPECT_FLOAT_EQ(page->NodeGroup().RoadLineEndPos->Position().x, page->LastStepObject()->Position().x);
    ASSERT_TRUE(Open(2, 2, 12));
    EXPECT_EQ(page->LastStepObject(), nullptr) << "the last step has no view yet";
    // The walk from 5 to 9 has the last step in view from the start. The content moves during
    // these frames, so the line's end has to be set again in every one of them.
    ASSERT_TRUE(Open(9, 4, 9));
    ASSERT_NE(page->LastStepObject(), nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        runtime.Step();
        EXPECT_FLOAT_EQ(page->NodeGroup().RoadLineEndPos->Position().x, page->LastStepObject()->Position().x) << frame;
    }
}

TEST_F(TreasureHuntPageTest, AWalkToTheLastStepPlaysTheClearEffectThenShowsTheFinishAndTheWalkerGoesSevenSecondsOn) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    ASSERT_TRUE(Open(9, 2, 9));
    ASSERT_TRUE(WalkToEnd());
    EXPECT_EQ(page->endStep, 9);
    EXPECT_TRUE(Active(page->NodeGroup().PlayerPosition));
    const auto* effect = page->GetObject().GetComponentInChildren<TreasureHunt_ClearEffect>(true);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying()) << "the clear effect plays at the last step";
    EXPECT_FALSE(Active(page->NodeGroup().Finish));
    // Counting starts when the walk has ended. Seven seconds at 30 frames are 210, with 3 frames
    // allowed either way.
    int frames = 0;
    ASSERT_TRUE(StepFrames([&] {
        ++frames;
        return !Active(page->NodeGroup().PlayerPosition);
    }, 30 * 9));
    EXPECT_NEAR(frames, 7 * 30, 3);
    // The finish was still hidden when the walk ended and has 10 s more to show up after the
    // walker has gone.
    EXPECT_TRUE(StepFrames([&] { return Active(page->NodeGroup().Finish); }, 30 * 10)) << "the finish after the effect";
    EXPECT_TRUE(Interactable(page->NodeGroup().TreasureDetailButton));
}

}  // namespace
