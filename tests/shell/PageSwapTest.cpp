/*
 * Checks the routine step that lets a page appear and holds the caller until that is over. A host
 * view runs a small coroutine that awaits the page and then writes to a log, so the log's order
 * shows when the caller went on. The wait also has to end when the page is destroyed half way or
 * is null, or the host's routine would hang.
 */
#include "shell/PageSwap.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "shell/ViewBase.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SwapLog = std::vector<std::string>;

class SwapPageView final : public ViewBase {
public:
    std::string InAnimationFileName() const override { return "SwapPageIn"; }
    std::string InAnimationTag() const override { return "IN"; }
};

/// Runs the switch routines, as a screen that shows one page at a time does.
class SwapHostView final : public ViewBase {};

// Takes both arguments by value, so the coroutine's frame keeps its own copies across the
// suspension; the Ref can then notice that the page was destroyed.
engine::Routine AppearThenGoOn(engine::Ref<ViewBase> page, std::shared_ptr<SwapLog> log) {
    co_await AppearAndWait(page);
    log->push_back("went on");
}

class PageSwapTest : public shell_testing::ViewTest {
protected:
    SwapPageView& MakePage() { return test.Create("Page").AddComponent<SwapPageView>(); }
    SwapHostView& MakeHost() { return test.Create("Host").AddComponent<SwapHostView>(); }
    std::shared_ptr<SwapLog> log = std::make_shared<SwapLog>();
};

TEST_F(PageSwapTest, AppearAndWaitGoesOnOnceThePagesAppearHasRun) {
    SwapPageView& page = MakePage();
    page.AddAfterAppearAction([log = log](ViewBase&) { log->push_back("appeared"); });
    MakeHost().StartEnumerator(AppearThenGoOn(&page, log));
    test.Step();
    EXPECT_TRUE(log->empty()) << "the appear takes its animation's frames";
    test.Step(SectionFrames + 3);
    EXPECT_EQ(*log, (SwapLog{"appeared", "went on"}));
}

TEST_F(PageSwapTest, AppearAndWaitGoesOnWhenThePageIsDestroyedDuringItsAppearOrWasNeverThere) {
    SwapPageView& page = MakePage();
    SwapHostView& host = MakeHost();
    host.StartEnumerator(AppearThenGoOn(&page, log));
    test.Step();
    // Destroyed one frame into its appear, so "appeared" can never be the reason for going on.
    test.runtime.Destroy(page.GetObject());
    test.Step(2);
    EXPECT_EQ(*log, SwapLog{"went on"});
    // A null page suspends nothing: the second entry is there before any frame is stepped.
    host.StartEnumerator(AppearThenGoOn(nullptr, log));
    EXPECT_EQ(*log, (SwapLog{"went on", "went on"})) << "at once, within the start";
}

}  // namespace
