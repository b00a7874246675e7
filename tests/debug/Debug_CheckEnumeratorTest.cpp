// The routine-group harnesses on their scene objects: the lines of the two groups in order, and the
// group of "g2" standing still while the harness on "g1" keeps it disabled.
#include "debug/Debug_CheckEnumerator.h"

#include "DebugLogLines.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Debug_CheckEnumeratorTest : public testing::Test {
protected:
    testing_support::TestRuntime test;
    debug_testing::DebugLogLines log{test.runtime};
};

/// Frames from one "ok: " line to the next of a run, and from one "wait loop" to the next.
constexpr int OkFrames = 12;
constexpr int LoopFrames = 5;

std::vector<std::string> Texts(const std::vector<debug_testing::LoggedLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

TEST_F(Debug_CheckEnumeratorTest, TheFirstGroupLogsItsStartsAndTwoChildRunsInOrder) {
    test.Create("g2").AddComponent<Debug_CheckEnumerator_obj2>();
    test.Step(200);
    const std::vector<std::string> expected{"s1 start", "s2 start", "ok: 0", "ok: 1", "ok: 2", "ok: 3", "ok: 4",
                                            "ok: 0",    "ok: 1",    "ok: 2", "ok: 3", "ok: 4"};
    EXPECT_EQ(Texts(log.Only(expected)), expected);
    EXPECT_EQ(log.Count("s1 start"), 1);
    EXPECT_EQ(log.Count("s2 start"), 1);
    // 0.3 s between the lines of a run: nine frames of 1/30 s, and the frames in which the wait is
    // pushed, ends and hands back.
    const auto oks = log.Only({"ok: 0", "ok: 1", "ok: 2", "ok: 3", "ok: 4"});
    ASSERT_EQ(oks.size(), 10u);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(oks[i].frame - oks[i - 1].frame, OkFrames) << i;
}

TEST_F(Debug_CheckEnumeratorTest, TheLoopGroupLogsAfterEveryTenthOfASecond) {
    test.Create("g2").AddComponent<Debug_CheckEnumerator_obj2>();
    test.Step(60);
    const auto loops = log.Only({"wait loop"});
    ASSERT_GE(loops.size(), 10u);
    for (std::size_t i = 1; i < loops.size(); ++i) EXPECT_EQ(loops[i].frame - loops[i - 1].frame, LoopFrames) << i;
}

TEST_F(Debug_CheckEnumeratorTest, NothingComesFromG2WhileDisabledAndItsWaitsKeepTheTimeTheyHadLeft) {
    auto& harness = test.Create("g2").AddComponent<Debug_CheckEnumerator_obj2>();
    test.Create("g1").AddComponent<Debug_CheckEnumerator_obj1>();
    // The frames in which g2 steps, counted: a wait that goes on where it stopped needs as many of
    // them across the disabled span as between any other two lines.
    std::vector<int> enabledSoFar{0};
    int firstDisabled = -1, lastDisabled = -1;
    for (int frame = 1; frame <= 300; ++frame) {
        test.Step();
        const bool enabled = harness.Enabled();
        if (!enabled && firstDisabled < 0) firstDisabled = frame;
        if (!enabled) lastDisabled = frame;
        enabledSoFar.push_back(enabledSoFar.back() + (enabled ? 1 : 0));
    }
    ASSERT_GT(firstDisabled, 0) << "g1 disabled g2";
    EXPECT_NEAR(firstDisabled, 32, 2) << "after 1 s";
    EXPECT_NEAR(lastDisabled - firstDisabled + 1, 93, 2) << "for 3 s and the wait's own frames";
    for (const auto& line : log.lines) {
        EXPECT_FALSE(line.frame > firstDisabled && line.frame <= lastDisabled) << line.text << " in frame " << line.frame;
    }
    const auto oks = log.Only({"ok: 0", "ok: 1", "ok: 2", "ok: 3", "ok: 4"});
    ASSERT_EQ(oks.size(), 10u);
    bool spanned = false;
    for (std::size_t i = 1; i < 5; ++i) {
        const int steps = enabledSoFar[oks[i].frame] - enabledSoFar[oks[i - 1].frame];
        EXPECT_EQ(steps, OkFrames) << "ok: " << i;
        if (oks[i - 1].frame < firstDisabled && oks[i].frame > lastDisabled) {
            spanned = true;
            EXPECT_LT(oks[i - 1].frame, firstDisabled - 1) << "the wait had begun before the span";
        }
    }
    EXPECT_TRUE(spanned) << "a wait of the first run spans the disabled time";
}

TEST_F(Debug_CheckEnumeratorTest, WithoutG2TheHarnessLogsOnceAndGoesOn) {
    test.Create("g1").AddComponent<Debug_CheckEnumerator_obj1>();
    test.Step(200);
    int missing = 0;
    for (const auto& line : log.lines) missing += line.text.find("no Debug_CheckEnumerator_obj2") != std::string::npos;
    EXPECT_EQ(missing, 1);
}

}  // namespace
