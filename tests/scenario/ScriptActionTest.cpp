// The runner of a story scene: its activation, taps during typing and at tap waits, auto mode, skip,
// timed pauses, the hidden buttons, the end callback and a script without an end.
#include "scenario/ScriptAction.h"

#include "AvgFixture.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScriptAnalyze.h"

#include <gtest/gtest.h>

namespace {

using scenario_testing::AvgSceneTest;

constexpr const char* RunnerSpeech = "<name=リナ>,こんにちは、いい朝ね。,元気？,<key=1>,次のページ。,<key=1>,<end=1>";

class ScriptActionTest : public AvgSceneTest {};

TEST_F(ScriptActionTest, TurnsActiveAboutOnePointSixSecondsAfterTheViewsFirstFrame) {
    Show("<key=1>,<end=1>");
    // The scene runs at 30 frames a second, so 1.6 s are 48 frames; the bounds below leave two
    // more for the frames in which the groups are switched.
    const int frames = FramesUntil([&] { return Runner().IsActive(); }, 80);
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 50);
    EXPECT_TRUE(Node("ButtonSet").ActiveSelf());
    EXPECT_TRUE(Node("WindowSet").ActiveSelf());
}

TEST_F(ScriptActionTest, WithoutATextTheGroupsStayInactiveAndTheRunnerNeverStarts) {
    Show(std::nullopt);
    // Longer than the 50 frames within which a scene with a text has turned active, so an inactive
    // runner here is no matter of being early.
    test.Step(80);
    EXPECT_FALSE(Runner().IsActive());
    EXPECT_FALSE(Node("ButtonSet").ActiveSelf());
    EXPECT_FALSE(Node("WindowSet").ActiveSelf());
    EXPECT_TRUE(view);
}

// The tap that counts shuts the key for the two frames after it. The ignored taps do not prolong
// this: with taps at frames 0, 1, 2 and 3, the last counts although frame 2 had one too.
TEST_F(ScriptActionTest, ASecondTapWithinTwoFramesIsIgnored) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsMessageOn; }, 30));
    Tap();
    EXPECT_TRUE(Hub().IsOneSectionMessage);
    EXPECT_FALSE(Runner().IsKeyEnable());
    test.Step();
    // Cleared by hand, so that the flag shows for each later tap alone whether it was taken.
    Hub().IsOneSectionMessage = false;
    Tap();
    EXPECT_FALSE(Hub().IsOneSectionMessage) << "one frame after";
    test.Step();
    Tap();
    EXPECT_FALSE(Hub().IsOneSectionMessage) << "two frames after";
    test.Step();
    Tap();
    EXPECT_TRUE(Hub().IsOneSectionMessage) << "three frames after";
}

TEST_F(ScriptActionTest, ATapDuringLineZeroShowsBothLinesWholeAndTheNextTapClearsThePage) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsMessageOn; }, 30));
    test.Step(2);
    Tap();
    test.Step(3);
    EXPECT_EQ(LineText(0), "こんにちは、いい朝ね。");
    EXPECT_EQ(LineText(1), "元気？");
    EXPECT_TRUE(Hub().IsKeyWaitOn);
    // Three frames pass before the second tap, since a tap within two frames of the last one would
    // be ignored.
    test.Step(3);
    Tap();
    test.Step();
    EXPECT_FALSE(Hub().IsKeyWaitOn);
    EXPECT_EQ(LineText(0), "");
    EXPECT_EQ(LineText(1), "");
    EXPECT_TRUE(Node("ButtonSet/LogButton").ActiveSelf());
}

TEST_F(ScriptActionTest, ATapDuringLineOneCompletesThePage) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Message()->NowLine() == 1 && Hub().IsMessageOn; }, 90));
    test.Step();
    Tap();
    test.Step(2);
    EXPECT_EQ(LineText(1), "元気？");
    EXPECT_TRUE(Hub().IsKeyWaitOn);
}

TEST_F(ScriptActionTest, AutoModeTurnsThePageThreeSecondsIntoATapWait) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn; }, 150));
    Control().OnAutoButton();
    EXPECT_TRUE(Hub().IsAutoButtonOn);
    // The automatic wait of 3 s is 90 frames, counted from the button and not from the start of
    // the tap wait.
    const int frames = FramesUntil([&] { return !Hub().IsKeyWaitOn; }, 150);
    EXPECT_GE(frames, 89);
    EXPECT_LE(frames, 93);
}

TEST_F(ScriptActionTest, AutoModeWaitsAfreshWhileTheBacklogIsOpen) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn; }, 150));
    Control().OnAutoButton();
    Hub().IsLog = true;
    // More than the 90 frames after which auto mode would have turned the page.
    test.Step(100);
    EXPECT_TRUE(Hub().IsKeyWaitOn) << "no advance with the backlog open";
    Hub().IsLog = false;
    // The time spent with the backlog open does not count. The page neither turns at once on
    // closing nor takes longer than one full wait.
    const int frames = FramesUntil([&] { return !Hub().IsKeyWaitOn; }, 150);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 93) << "a fresh wait of 3 s";
}

TEST_F(ScriptActionTest, TurningAutoModeOffCancelsItsWait) {
    Play(RunnerSpeech);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn; }, 150));
    Control().OnAutoButton();
    test.Step(60);
    Control().OnAutoButton();
    EXPECT_FALSE(Runner().IsAutoKeyWait());
    // 60 frames ran before auto mode went off. With these 90 the total is 150, well past frame 90,
    // where the cancelled wait would have turned the page.
    test.Step(90);
    EXPECT_TRUE(Hub().IsKeyWaitOn);
}

TEST_F(ScriptActionTest, SkipEndsTheSceneOnTheNextFrameWhateverWaits) {
    int ended = 0;
    Data().SetCallbackFunc([&] { ++ended; });
    // A wait of 30 s is 900 frames, so an end one frame after the button can only come from the
    // skip.
    Play("<wait=1 time=30>,<end=1>");
    test.Step(2);
    ASSERT_TRUE(Hub().IsWaitOn);
    Control().OnAutoButton();
    Control().OnSkipButton();
    // The control still remembers that auto mode was on, while the skip has already cleared the
    // hub's flag for the running scene.
    EXPECT_TRUE(Control().IsAutoActive()) << "auto mode was on";
    EXPECT_FALSE(Hub().IsAutoButtonOn);
    test.Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Runner().IsActive());
    EXPECT_FALSE(Data().CallbackFunc()) << "cleared";
    ASSERT_TRUE(StepUntil([&] { return !view; }, 30)) << "the view disappears";
    // The view's disappearance is a second end of sorts and must not run the callback again.
    EXPECT_EQ(ended, 1);
}

struct WaitCase {
    const char* what;
    const char* piece;
    // Frames the wait itself adds at 30 a second: time=2 gives 60. A time that is zero, missing or
    // not a number gives 0, so the script goes on without an error.
    int heldFrames;
};

class ScriptActionWait : public AvgSceneTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(ScriptActionWait, HoldsTheNextCommandForItsTime) {
    bool ended = false;
    Data().SetCallbackFunc([&] { ended = true; });
    // After the first command the window's first fade-in holds the runner for 0.5 s.
    Play("<name=リナ>," + std::string(GetParam().piece) + ",<end=1>");
    const int frames = FramesUntil([&] { return ended; }, 150);
    // The fade-in's 0.5 s are 15 frames, and the rest is slack for the frames between commands.
    // The two-second case must therefore end within 76 to 80 frames, the others within 16 to 20.
    EXPECT_GE(frames, GetParam().heldFrames + 16);
    EXPECT_LE(frames, GetParam().heldFrames + 20);
}

INSTANTIATE_TEST_SUITE_P(Times, ScriptActionWait,
                         testing::Values(WaitCase{"TwoSeconds", "<wait=1 time=2>", 60},
                                         WaitCase{"Zero", "<wait=1 time=0>", 0},
                                         WaitCase{"NoTime", "<wait=1>", 0},
                                         WaitCase{"NotANumber", "<wait=1 time=two>", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScriptActionTest, HiddenButtonsDoNothingForTheSceneAndTheFlagIsClearAfterIt) {
    // Set before the scene starts, because the buttons are checked as hidden as soon as it plays.
    Data().SetOverButtonHideFlag(true);
    Play("<key=1>,<end=1>");
    for (const char* button : {"ButtonSet/SkipButton", "ButtonSet/LogButton", "ButtonSet/AutoButton"})
        EXPECT_FALSE(Node(button).ActiveSelf()) << button;
    Control().OnSkipButton();
    Control().OnAutoButton();
    EXPECT_FALSE(Hub().IsExit);
    EXPECT_FALSE(Hub().IsAutoButtonOn);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn; }, 30));
    test.Step(3);
    Tap();
    test.Step(2);
    EXPECT_FALSE(Node("ButtonSet/LogButton").ActiveSelf()) << "the tap wait's end leaves it hidden";
    ASSERT_TRUE(StepUntil([&] { return !Runner().IsActive(); }, 30));
    // The end of the scene clears the flag, so hiding holds for one scene and the next must ask
    // for it again.
    EXPECT_FALSE(Data().OverButtonHideFlag());
}

TEST_F(ScriptActionTest, TheEndCallbackRunsOnceWhenTheScriptEndsAndIsCleared) {
    int ended = 0;
    Data().SetCallbackFunc([&] { ++ended; });
    Play("<end=1>,これは読まれない。");
    test.Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Data().CallbackFunc());
    // The value in the end tag is kept as the exit message.
    EXPECT_TRUE(Hub().ExitMesssage == "1");
    ASSERT_TRUE(StepUntil([&] { return !view; }, 30));
    EXPECT_EQ(ended, 1);
}

TEST_F(ScriptActionTest, AScriptWithoutAnEndEndsTheSceneAtTheEndOfItsList) {
    int ended = 0;
    Data().SetCallbackFunc([&] { ++ended; });
    Play("<wait=1>,<bg=1 type=cutin>");
    // Neither command holds the runner for long, so it reaches the end of its list within these
    // frames and ends the scene as an end command would.
    test.Step(25);
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(StepUntil([&] { return !view; }, 30));
    EXPECT_FALSE(Hub().ScAnalyze) << "the hub forgets the analysis with the view";
}

TEST_F(ScriptActionTest, TheTwoPicturesAndTheMessageAfterThemStartInOneFrame) {
    Play("<chara=a>,<chara=b>,こんにちは,<key=1>,<end=1>");
    test.Step();
    // The cursor has passed pieces 0 to 2 and stands on the key at index 3: neither picture made
    // the runner wait for another frame.
    EXPECT_EQ(Hub().ScAnalyze->m_NowLoadLine, 3);
    EXPECT_TRUE(Hub().IsMessageOn);
}

}  // namespace
