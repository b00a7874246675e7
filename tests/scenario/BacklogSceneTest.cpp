/*
 * Plays a short scene, opens the backlog through the log button and checks what that does to the
 * hub's flags and to the stock of past messages. The scene must be running before the backlog is
 * opened, since the button belongs to the view's control.
 */
#include "scenario/LogControl.h"

#include "AvgFixture.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BacklogSceneTest : public scenario_testing::AvgSceneTest {
protected:
    static constexpr const char* BacklogSceneScript = "<name=リナ>,魔導士[魔導士=まどうし]だ,<key=>,<end=>";

    LogControl* OpenBacklog() {
        Control().OnLogButton();
        return test.runtime.FindObjectOfType<LogControl>();
    }
};

TEST_F(BacklogSceneTest, ClosingGivesAutoModeBackOnlyWhenTheBacklogTookIt) {
    struct AutoCase {
        bool autoBefore;
        bool autoAfter;
    };
    for (const AutoCase c : {AutoCase{true, true}, AutoCase{false, false}}) {
        SCOPED_TRACE(c.autoBefore ? "auto on" : "auto off");
        Play(BacklogSceneScript);
        if (c.autoBefore) Control().OnAutoButton();
        ASSERT_EQ(Hub().IsAutoButtonOn, c.autoBefore);
        LogControl* log = OpenBacklog();
        ASSERT_NE(log, nullptr);
        EXPECT_FALSE(Hub().IsAutoButtonOn);
        EXPECT_TRUE(Hub().IsLog);
        log->OnCloseButton();
        EXPECT_FALSE(Hub().IsLog);
        EXPECT_EQ(Hub().IsAutoButtonOn, c.autoAfter);
        // Both cases share one test body, so each round ends its scene and lets 20 more frames
        // pass before the next Play.
        Hub().IsExit = true;
        ASSERT_TRUE(StepUntil([&] { return !view; }, 60));
        test.Step(20);
    }
}

TEST_F(BacklogSceneTest, OpeningFlushesTheRubyOfTheLineShown) {
    Play(BacklogSceneScript);
    // The ruby objects have to exist before the backlog opens, or there would be nothing to flush.
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn && !Message()->RubyObjects().empty(); }, 120));
    LogControl* log = OpenBacklog();
    ASSERT_NE(log, nullptr);
    const std::vector<std::string> stock = Message()->StockMessages();
    ASSERT_GE(stock.size(), 3u);
    EXPECT_EQ(stock[0], "<color=#ffa500>リナ</color>");
    // The bracketed reading is taken out of the stored line, quotation marks are put around it,
    // and the ruby follows as an entry of its own.
    EXPECT_EQ(stock[1], "「魔導士だ」");
    EXPECT_TRUE(stock[2].starts_with("*ruby(")) << stock[2];
    EXPECT_TRUE(stock[2].ends_with(",まどうし,3,)")) << stock[2];
}

}  // namespace
