// The message window and the speaker names of a story scene, as a table of script cases: the
// first-hide rule, fades and cuts by type, shakes, the name window's size and place, closing and
// empty names.
#include "scenario/MsgWinAction.h"

#include "AvgFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/NameAction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using scenario_testing::AvgSceneTest;

// The checks in the table are free lambdas, not members of the fixture, so what they need from the
// base is made public here by the using-declarations. The helpers below look their component up
// again at each call and dereference it unchecked, so a path must name an object that has that
// component.
class MsgWinActionTest : public AvgSceneTest {
public:
    using AvgSceneTest::Hub;
    using AvgSceneTest::Message;
    using AvgSceneTest::Node;
    using AvgSceneTest::test;
    // The window's visibility is the alpha of its CanvasGroup, while the buttons are judged by the
    // alpha of their own Graphic colour; a check must use the helper that fits the object.
    float WindowAlpha() const { return Node("WindowSet/MessageWindow").GetComponent<engine::CanvasGroup>()->Alpha(); }
    float Opacity(const char* path) const { return Node(path).GetComponent<engine::Graphic>()->GetColor().a; }
    bool Interactable(const char* path) const { return Node(path).GetComponent<engine::Button>()->Interactable(); }
    MsgWinAction& Window() const { return *view->GetObject().GetComponent<MsgWinAction>(); }
    NameAction& Names() const { return *view->GetObject().GetComponent<NameAction>(); }
    engine::RectTransform& NameRect() const {
        return *Node("WindowSet/MessageWindow/NameWindow").GetComponent<engine::RectTransform>();
    }
    /// Plays the script and steps the frames given.
    void PlayFor(const std::string& script, int frames) {
        Play(script);
        test.Step(frames);
    }
};

struct WindowCase {
    const char* what;
    const char* script;
    int frames;
    // Runs after the frames of the row. It gets the fixture itself, so a check can step further
    // frames or send another command and look again.
    std::function<void(MsgWinActionTest&)> check;
};

class MsgWinActionTable : public MsgWinActionTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(MsgWinActionTable, PlaysTheCase) {
    PlayFor(GetParam().script, GetParam().frames);
    GetParam().check(*this);
}

const WindowCase WindowCases[] = {
    {"AFirstHideOnlyUsesUpTheFirstFadeIn", "<win=cutout type=all>,<key=1>,<end=1>", 60,
     [](MsgWinActionTest& t) {
         EXPECT_EQ(t.WindowAlpha(), 0.0f) << "the automatic fade-in never runs";
         // The two flags part here. The hide marks the first fade-in as used, but its end is not
         // reported because no fade ran; in the next row, where the fade does play, the end flag
         // is true.
         EXPECT_TRUE(t.Window().FirstFadeIn());
         EXPECT_FALSE(t.Window().FirstFadeInEnd());
         EXPECT_TRUE(t.Hub().IsKeyWaitOn);
     }},
    {"TheFirstFadeInTakesHalfASecondAndLeavesTheSavedStates", "<name=A>,<key=1>,<end=1>", 20,
     [](MsgWinActionTest& t) {
         // Half a second is 15 frames at 30 frames a second, so 20 frames take the fade to its end
         // and the alpha to exactly 1.
         EXPECT_EQ(t.WindowAlpha(), 1.0f);
         EXPECT_TRUE(t.Window().FirstFadeInEnd());
         EXPECT_TRUE(t.Interactable("ButtonSet/SkipButton"));
         EXPECT_TRUE(t.Interactable("ButtonSet/AutoButton"));
         EXPECT_TRUE(t.Interactable("ButtonSet/LogButton")) << "the tap wait";
         EXPECT_FALSE(t.Interactable("WindowSet/NextCursor")) << "saved as not interactable";
     }},
    {"AFadeInOfTypeAllHoldsTheRunnerForItsTime", "<name=A>,<win=fadein type=all time=2>,<key=1>,<end=1>", 20 + 40,
     [](MsgWinActionTest& t) {
         // The fade lasts 60 frames at 30 a second. It does not start with the first frame, so the
         // wait still holds after 60 frames, and the key command behind it has not been reached.
         // 25 more frames outlast it, and the runner goes on to the tap wait.
         EXPECT_TRUE(t.Hub().IsWaitOn) << "2 s not over";
         EXPECT_FALSE(t.Hub().IsKeyWaitOn);
         t.test.Step(25);
         EXPECT_FALSE(t.Hub().IsWaitOn);
         EXPECT_TRUE(t.Hub().IsKeyWaitOn);
         EXPECT_EQ(t.Opacity("ButtonSet/SkipButton"), 1.0f);
         EXPECT_TRUE(t.Interactable("ButtonSet/SkipButton"));
         EXPECT_TRUE(t.Interactable("ButtonSet/AutoButton"));
     }},
    {"AFadeInWithoutTypeOnlyActivatesTheWindow", "<name=A>,<win=fadein>,<key=1>,<end=1>", 20,
     [](MsgWinActionTest& t) {
         EXPECT_TRUE(t.Node("WindowSet/MessageWindow").ActiveSelf());
         EXPECT_TRUE(t.Hub().IsKeyWaitOn) << "no wait";
     }},
    {"TheSkipButtonFadesOutAndBackIn", "<name=A>,<win=fadeout type=skip time=0.5>,<key=1>,<end=1>", 40,
     [](MsgWinActionTest& t) {
         EXPECT_EQ(t.Opacity("ButtonSet/SkipButton"), 0.0f);
         EXPECT_FALSE(t.Interactable("ButtonSet/SkipButton"));
         // Sent straight to the handler, since the script already stands at its tap wait. The
         // command still raises the hub's wait flag, which the end of the fade clears again.
         t.Window().DoAction("<win=fadein type=skip time=0.5>");
         EXPECT_TRUE(t.Hub().IsWaitOn);
         t.test.Step(8);
         // 8 of the 15 frames have passed here; the 10 after them go beyond the end, where
         // opacity, interactability and the wait flag are checked together.
         EXPECT_FALSE(t.Interactable("ButtonSet/SkipButton")) << "until the fade ends";
         t.test.Step(10);
         EXPECT_EQ(t.Opacity("ButtonSet/SkipButton"), 1.0f);
         EXPECT_TRUE(t.Interactable("ButtonSet/SkipButton"));
         EXPECT_FALSE(t.Hub().IsWaitOn);
     }},
    {"ACutOfTypeAllHidesAndShowsTheWindowAndItsButtons", "<name=A>,<win=cutout type=all>,<key=1>,<end=1>", 30,
     [](MsgWinActionTest& t) {
         EXPECT_EQ(t.WindowAlpha(), 0.0f);
         EXPECT_EQ(t.Opacity("ButtonSet/AutoButton"), 0.0f);
         EXPECT_FALSE(t.Interactable("ButtonSet/AutoButton"));
         t.Window().DoAction("<win=cutin type=all>");
         EXPECT_EQ(t.WindowAlpha(), 1.0f);
         EXPECT_EQ(t.Opacity("ButtonSet/AutoButton"), 1.0f);
         // This differs from the timed fade-in of type all, after which the same button is
         // interactable: the cut restores the opacity and leaves the button disabled as the
         // cut-out left it.
         EXPECT_FALSE(t.Interactable("ButtonSet/AutoButton")) << "a cut-in keeps it";
     }},
    {"AShakeMovesTheWindowForASecond", "<name=A>,<win=shake>,<key=1>,<end=1>", 20,
     [](MsgWinActionTest& t) {
         const engine::Object& window = t.Node("WindowSet/MessageWindow");
         // The shake has no time given and lasts 30 frames. It is still running after 20 and is
         // over after 50.
         EXPECT_TRUE(t.test.runtime.Tweens().IsTweening(window, engine::TweenKind::Shake));
         t.test.Step(30);
         EXPECT_FALSE(t.test.runtime.Tweens().IsTweening(window, engine::TweenKind::Shake));
     }},
    {"ASpeakerStandsInA313By67WindowAt27And94", "<name=少年 subname=少年>,<key=1>,<end=1>", 5,
     [](MsgWinActionTest& t) {
         EXPECT_TRUE(t.Node("WindowSet/MessageWindow/NameWindow").ActiveSelf());
         EXPECT_EQ(t.NameRect().Size(), (engine::Vector2{313, 67}));
         EXPECT_EQ(t.NameRect().AnchoredPosition(), (engine::Vector2{27, 94}));
         EXPECT_EQ(t.Hub().m_Name->GetText(), "少年");
         EXPECT_EQ(t.Names().SubName(), "少年");
         EXPECT_EQ(t.Names().CharaNameText(), "少年");
         // Copied into a local so that the begin and end given to the search belong to the same
         // container.
         const auto stock = t.Message()->StockMessages();
         EXPECT_NE(std::find(stock.begin(), stock.end(), "<color=#ffa500>少年</color>"), stock.end());
     }},
    {"ATenCharacterNameWidensTheWindowTo377", "<name=ABCDEFGHIJ>,<key=1>,<end=1>", 5,
     [](MsgWinActionTest& t) { EXPECT_EQ(t.NameRect().Size(), (engine::Vector2{377, 67})); }},
    {"CloseHidesTheWindowAndTheLinesAreNarration", "<name=A>,<name=close>,<key=1>,<end=1>", 20,
     [](MsgWinActionTest& t) {
         EXPECT_FALSE(t.Node("WindowSet/MessageWindow/NameWindow").ActiveSelf());
         EXPECT_EQ(t.Names().CharaNameText(), "");
     }},
    {"AnEmptyNameShowsAnEmptyWindowAndEntersNoName", "<name=>,<key=1>,<end=1>", 5,
     [](MsgWinActionTest& t) {
         // An empty name keeps the name window up, unlike close, which hides it. In both cases the
         // name text is empty, so the lines have no speaker.
         EXPECT_TRUE(t.Node("WindowSet/MessageWindow/NameWindow").ActiveSelf());
         EXPECT_EQ(t.Names().CharaNameText(), "");
         for (const std::string& entry : t.Message()->StockMessages()) EXPECT_EQ(entry.find("#ffa500"), std::string::npos);
     }},
    {"ABadNumberFailsTheCommand", "<name=A>,<win=shake time=long>,<key=1>,<end=1>", 20,
     [](MsgWinActionTest& t) {
         // The frame count matters: a shake of the default second would still be running after 20
         // frames, as the shake row shows. No tween here therefore means that the command was
         // dropped, not that its shake had already ended.
         EXPECT_FALSE(t.test.runtime.Tweens().IsTweening(t.Node("WindowSet/MessageWindow"), engine::TweenKind::Shake));
         EXPECT_TRUE(t.Hub().IsKeyWaitOn) << "the runner goes on";
     }},
};

// The row's text becomes part of the test's name, so it must be unique in the table and made of
// letters and digits, without blanks.
INSTANTIATE_TEST_SUITE_P(Cases, MsgWinActionTable, testing::ValuesIn(WindowCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
