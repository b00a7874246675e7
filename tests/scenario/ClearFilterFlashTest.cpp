// The clear, filter and flash actions: what a clear takes off and how fast, the filter panels' colour,
// fade and hiding, the flash's one-frame flashes, their intervals and counts, and malformed colours.
#include "scenario/actions/ClearAction.h"
#include "scenario/actions/FilterAction.h"
#include "scenario/actions/FlashAction.h"

#include "CharaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/EffectAction.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Records in its late step, between the frame's steps and its end, whether the flash panel shows.
class FlashFrameRecorder : public engine::Component {
public:
    // The reference is tested before each use, so the recorder runs harmlessly until Record sets
    // it.
    engine::Ref<FlashAction> flash;
    std::vector<int> shownFrames;
    int frame = 0;

protected:
    void LateUpdate() override {
        const engine::Object* panel = flash ? flash->FlashPanel() : nullptr;
        if (panel && panel->ActiveInHierarchy()) shownFrames.push_back(frame);
        // Counts hidden frames too, so the difference between two entries of shownFrames is their
        // distance in frames.
        ++frame;
    }
};

class ClearFilterFlashTest : public scenario_testing::CharaSceneTest {
protected:
    // The base fixture builds the scene first and may skip the test, in which case there is
    // nothing here to set up. A failed ASSERT in SetUp keeps the test body from running, which
    // lets Filter and Flash dereference the hub's actions without a check.
    void SetUp() override {
        CharaSceneTest::SetUp();
        if (IsSkipped()) return;
        RegisterUiViews(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        ASSERT_TRUE(Hub().ClAction && Hub().FilAction && Hub().FlAction);
    }
    FilterAction& Filter() const { return *Hub().FilAction; }
    FlashAction& Flash() const { return *Hub().FlAction; }
    engine::Object& MiddlePanel() const { return Node("FilterMiddlePanel"); }
    engine::Object& TopPanel() const { return Node("FilterTopPanel"); }
    // Reads the alpha of the panel's own image colour; the panel must carry an Image.
    static float PanelAlpha(const engine::Object& panel) { return panel.GetComponent<engine::Image>()->GetColor().a; }
    /// Records the frames the flash panel shows in, from the next frame on.
    FlashFrameRecorder& Record() {
        // Call this before the flash command: the recorder counts from 0 in its first frame, so a
        // flash that starts at once is recorded as frame 0.
        auto& recorder = test.Create("FlashFrameRecorder").AddComponent<FlashFrameRecorder>();
        recorder.flash = &Flash();
        return recorder;
    }
};

// The panel exists and is white as soon as the command returns. At 30 frames a second the
// half-second interval is 15 frames, so the flashes fall near frames 0, 15 and 30, and 60 frames
// leave time for the panel to be destroyed.
TEST_F(ClearFilterFlashTest, AFlashPlayWithCountThreeFlashesThreeSingleFramesHalfASecondApartThenThePanelGoes) {
    FlashFrameRecorder& recorder = Record();
    Flash().DoAction("<flash=play count=3>");
    ASSERT_NE(Flash().FlashPanel(), nullptr);
    EXPECT_EQ(Flash().FlashPanel()->Name(), FlashAction::PanelName);
    EXPECT_EQ(Flash().FlashPanel()->GetComponent<engine::Image>()->GetColor(), engine::Color::White());
    Step(60);
    ASSERT_EQ(recorder.shownFrames.size(), 3u);
    EXPECT_EQ(recorder.shownFrames[0], 0);
    // One frame of tolerance allows for the interval being reached just before or just after a
    // frame.
    EXPECT_NEAR(recorder.shownFrames[1] - recorder.shownFrames[0], 15, 1);
    EXPECT_NEAR(recorder.shownFrames[2] - recorder.shownFrames[1], 15, 1);
    EXPECT_EQ(Flash().FlashPanel(), nullptr);
    EXPECT_FALSE(Flash().IsFlashing());
    EXPECT_EQ(Flash().Mode(), FlashAction::FlashMode::StopMode);
    EXPECT_EQ(Node("FlashArea").ChildCount(), 0u) << "the panel is destroyed";
}

class ClearFilterFlashCount : public ClearFilterFlashTest, public testing::WithParamInterface<const char*> {};

// A count of 0 still gives one flash, the same as a count of 1, in both the play and the random
// mode.
TEST_P(ClearFilterFlashCount, GivesOneFlash) {
    FlashFrameRecorder& recorder = Record();
    Flash().DoAction(GetParam());
    Step(40);
    // The braces make a list with the single entry 0, meaning one flash in frame 0, not an empty
    // vector.
    EXPECT_EQ(recorder.shownFrames, std::vector<int>{0});
    EXPECT_EQ(Flash().FlashPanel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Counts, ClearFilterFlashCount,
                         testing::Values("<flash=play count=0>", "<flash=play count=1>", "<flash=random count=0>"));

// Leaving out count means no limit, unlike count=0, which flashes once. The delay of 0.05 is
// raised to 0.15 s, about 4.5 frames, so 46 frames hold roughly ten flashes and nine are required.
TEST_F(ClearFilterFlashTest, AFlashWithoutCountGoesOnUntilStopped) {
    FlashFrameRecorder& recorder = Record();
    Flash().DoAction("<flash=play delay=0.05>");
    EXPECT_FLOAT_EQ(Flash().Interval(), FlashAction::MinInterval) << "raised to 0.15";
    Step(46);
    EXPECT_GE(recorder.shownFrames.size(), 9u);
    Flash().DoAction("<flash=stop>");
    EXPECT_EQ(Flash().FlashPanel(), nullptr);
    // The number is taken after the stop, so a single further flash in the next second would show
    // up.
    const auto shown = recorder.shownFrames.size();
    Step(30);
    EXPECT_EQ(recorder.shownFrames.size(), shown);
}

// time sets the lower bound and lifts the upper one when needed. With time=3 both are 3; time=2
// then lowers only the minimum, so the intervals are drawn from 2 to 3.
TEST_F(ClearFilterFlashTest, ARandomFlashKeepsItsRaisedUpperBound) {
    Flash().DoAction("<flash=random time=3>");
    EXPECT_FLOAT_EQ(Flash().MinTimer(), 3);
    EXPECT_FLOAT_EQ(Flash().MaxTimer(), 3);
    Flash().DoAction("<flash=random time=2>");
    EXPECT_FLOAT_EQ(Flash().MinTimer(), 2);
    EXPECT_FLOAT_EQ(Flash().MaxTimer(), 3);
    // The loop covers 200 frames, nearly 7 s, so at least two intervals of at most 3 s run out and
    // new draws are checked too.
    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(Flash().Interval(), 2);
        EXPECT_LE(Flash().Interval(), 3);
        Step(10);
    }
    EXPECT_EQ(Node("FlashArea").ChildCount(), 1u) << "a new command's panel replaces the one before";
}

// The filter's colour is written with a hash and the flash's without. The last two digits are the
// alpha: 0x80 is 128, so the target is 128 / 255.
TEST_F(ClearFilterFlashTest, AFilterOnFadesTheMiddlePanelToItsColourAndTheFlashTakesTheSameWithoutTheHash) {
    ASSERT_FALSE(MiddlePanel().ActiveSelf());
    Filter().DoAction("<filter=on color=#00000080>");
    EXPECT_EQ(Filter().ActivePanel(), &MiddlePanel());
    EXPECT_TRUE(MiddlePanel().ActiveSelf());
    // The panel takes the colour with alpha 1, while the target alpha is held apart and reached by
    // the fade, which starts from 0.
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(MiddlePanel()), (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(Filter().Alpha(), 128.0f / 255);
    EXPECT_FLOAT_EQ(PanelAlpha(MiddlePanel()), 0);
    // One frame lasts about 0.033 s, longer than the 0.02 s fade, so a single step completes it.
    Step(1);
    EXPECT_FLOAT_EQ(PanelAlpha(MiddlePanel()), 128.0f / 255) << "faded in within 0.02 s";
    EXPECT_FALSE(TopPanel().ActiveSelf());

    Flash().DoAction("<flash=play color=00000080>");
    EXPECT_EQ(Flash().FlashPanel()->GetComponent<engine::Image>()->GetColor(), (engine::Color{0, 0, 0, 128.0f / 255}));
}

TEST_F(ClearFilterFlashTest, AFilterHidesAtOnceOrAfterItsFadeAndTheTopPanelIsChosenByPos) {
    Filter().DoAction("<filter=off time=1>");
    EXPECT_EQ(Filter().ActivePanel(), nullptr) << "hiding a filter never shown does nothing";
    // Alpha 0x40 is 64 / 255, about 0.25, reached in 15 frames. After 8 frames the fade is about
    // half way, near 0.13, and after 18 it is done.
    Filter().DoAction("<filter=on color=#FF336640 pos=top time=0.5>");
    EXPECT_EQ(Filter().ActivePanel(), &TopPanel());
    Step(8);
    EXPECT_NEAR(PanelAlpha(TopPanel()), 0.125f, 0.02f);
    Step(10);
    EXPECT_FLOAT_EQ(PanelAlpha(TopPanel()), 64.0f / 255);
    Filter().DoAction("<filter=off time=1>");
    // A fade of 1 s takes 30 frames. The panel must stay active for all of it, so it is still
    // active after 20 frames and inactive after 32.
    Step(20);
    EXPECT_TRUE(TopPanel().ActiveSelf());
    Step(12);
    EXPECT_FALSE(TopPanel().ActiveSelf());
    // Without pos the filter goes to the middle panel.
    Filter().DoAction("<filter=on color=#FFFFFFFF>");
    EXPECT_TRUE(MiddlePanel().ActiveSelf());
    Filter().DoAction("<filter=off>");
    EXPECT_FALSE(MiddlePanel().ActiveSelf()) << "without a time at once";
}

// what becomes part of the test's name, so it may hold only letters and digits.
struct ColourFailureCase {
    const char* what;
    const char* piece;
};

class ClearFilterFlashColour : public ClearFilterFlashTest, public testing::WithParamInterface<ColourFailureCase> {};

// Both actions are given each piece, and neither may show a panel or start flashing. The arguments
// have to be read before anything changes, or a bad one would leave a half-started filter or
// flash.
TEST_P(ClearFilterFlashColour, AbandonsTheCommand) {
    Filter().DoAction(GetParam().piece);
    Flash().DoAction(GetParam().piece);
    EXPECT_EQ(Filter().ActivePanel(), nullptr);
    EXPECT_FALSE(MiddlePanel().ActiveSelf());
    EXPECT_EQ(Flash().FlashPanel(), nullptr);
    EXPECT_FALSE(Flash().IsFlashing());
}

// The bad colours have seven digits or letters that are not hexadecimal. A filter needs a colour,
// whereas a flash without one is white, so only the filter has a case for leaving it out.
INSTANTIATE_TEST_SUITE_P(Bad, ClearFilterFlashColour,
                         testing::Values(ColourFailureCase{"FilterShort", "<filter=on color=#0000008>"},
                                         ColourFailureCase{"FilterNotHex", "<filter=on color=#00zz0080>"},
                                         ColourFailureCase{"FilterNoColour", "<filter=on>"},
                                         ColourFailureCase{"FilterTime", "<filter=on color=#00000080 time=soon>"},
                                         ColourFailureCase{"FlashShort", "<flash=play color=0000008>"},
                                         ColourFailureCase{"FlashNotHex", "<flash=play color=0000g080>"},
                                         ColourFailureCase{"FlashCount", "<flash=play count=many>"},
                                         ColourFailureCase{"FlashOther", "<flash=blink>"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ClearFilterFlashTest, AClearOfTheCharactersFadesThemOverItsTimeAndTheEffectsFasterAndLeavesTheBackground) {
    Hub().BackgraoundAction->DoAction("<bg=room01 type=cutin>");
    Run({"<chara=c10001 subname=A type=cutin>"});
    Hub().EffAction->DoAction("<effect=sparkle>");
    Filter().DoAction("<filter=on color=#00000080>");
    // Lets the effect's one-second opening fade finish, so the clear starts from a settled scene.
    Step(35);
    // These references turn false when their object is destroyed, which is how the test sees what
    // the clear removed.
    const engine::Ref<engine::Object> effect = Hub().EffAction->EffectPool().at(0).EffectObj;
    const engine::Ref<engine::Object> chara(Picture("A"));
    Hub().ClAction->DoAction("<clear=chara_all type=fadeout time=2>");
    // The effects take 0.4 s, or 12 frames, whatever time says. The character takes the full 2 s,
    // or 60 frames: 14 + 16 = 30 frames is half way, and 32 more pass the end.
    Step(14);
    EXPECT_FALSE(effect) << "the effects go after 0.4 s";
    ASSERT_TRUE(chara);
    Step(16);
    EXPECT_NEAR(chara->GetComponent<engine::Image>()->GetColor().a, 0.5f, 0.06f) << "half way through the 2 s";
    Step(32);
    EXPECT_FALSE(chara);
    EXPECT_NE(Hub().BackgraoundAction->Shown(), nullptr) << "the background stays";
    EXPECT_TRUE(MiddlePanel().ActiveSelf()) << "so does the filter";
}

// Nothing is stepped after the clear, so the background and the characters must be gone by the
// time the call returns.
TEST_F(ClearFilterFlashTest, AClearOfAllCutsEveryPictureAtOnce) {
    Hub().BackgraoundAction->DoAction("<bg=room01 type=cutin>");
    Run({"<chara=c10001 subname=A type=cutin>"});
    Hub().ClAction->DoAction("<clear=all>");
    EXPECT_EQ(Hub().BackgraoundAction->Shown(), nullptr);
    EXPECT_TRUE(Chara().CharaLists().empty());
    // An unknown target and a time that is not a number must both be survived. The log is checked
    // for the bad time only.
    Hub().ClAction->DoAction("<clear=some>");
    Hub().ClAction->DoAction("<clear=all type=fadeout time=x>");
    EXPECT_NE(logged.find("time"), std::string::npos) << logged;
}

}  // namespace
