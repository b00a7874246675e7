/*
 * Drives the packed accordion template through opening and closing and watches the preferred
 * height of its collapse element. A tap on the heading toggles the section, a short tween carries
 * the height between zero and the panel's height, and once open the height follows the panel
 * directly. The tests step single frames to look inside the tween and several frames to reach its
 * end, so they rely on the runtime's fixed frame time.
 */
#include "shell/Accordion.h"

#include "engine/Button.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names the bundle to load and is also the first part of the template's path inside it.
constexpr const char* BundlePath = "Download/UiParts/Pack_Accordion";
/// The sample panel's height.
constexpr float PanelHeight = 240;
/// More than the 0.1-second tween at 30 frames per second.
constexpr int TweenFrames = 5;

class AccordionTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        auto loaded = AssetBundleCache::LoadAssetBundle(BundlePath);
        ASSERT_TRUE(loaded) << loaded.Error();
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(std::string(BundlePath) + "/Accordion.prefab");
        ASSERT_NE(made, nullptr);
        accordion = made->GetComponent<Accordion>();
        ASSERT_NE(accordion, nullptr);
        // One frame lets the new component start before a test taps it.
        test.Step();
    }

    // Raises the button's click event directly, so no pointer position or hit test is involved.
    void Tap() { accordion->NodeGroup().HeadingButton->OnClick().Raise(); }
    // This is the height the section takes up in the layout. The panel's own size is separate, and
    // SetPanelHeight changes only that.
    float Height() const { return accordion->NodeGroup().RefCollapse->PreferredHeight(); }
    void SetPanelHeight(float height) { accordion->NodeGroup().RefPanel->SetSizeDelta({0, height}); }
    bool Tweening() { return test.runtime.Tweens().IsTweening(accordion->GetObject()); }

    Accordion* accordion = nullptr;
};

TEST_F(AccordionTest, StartsClosedShownAndListeningToItsHeading) {
    EXPECT_FALSE(accordion->IsOpen());
    EXPECT_EQ(Height(), 0);
    EXPECT_NE(accordion->GetInputListener(), nullptr);
}

TEST_F(AccordionTest, ATapOpensToThePanelHeightAndTheNextClosesToZero) {
    Tap();
    EXPECT_TRUE(accordion->IsOpen());
    // One frame is about a third of the 0.1-second tween, so the height must lie strictly between
    // 0 and 240. A jump to the end would fail here.
    test.Step();
    EXPECT_GT(Height(), 0);
    EXPECT_LT(Height(), PanelHeight);
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), PanelHeight);
    EXPECT_EQ(accordion->PreferredHeight(), PanelHeight);

    Tap();
    EXPECT_FALSE(accordion->IsOpen());
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), 0);
}

// IsOpen turns true with the first tap, before the height has arrived, so the tween and not the
// open flag is what has to block further taps.
TEST_F(AccordionTest, TapsDuringTheTweenAreIgnored) {
    Tap();
    test.Step();
    ASSERT_TRUE(Tweening());
    Tap();
    Tap();
    EXPECT_TRUE(accordion->IsOpen());
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), PanelHeight);
    EXPECT_FALSE(Tweening());
}

TEST_F(AccordionTest, AGrowingPanelIsFollowedOnTheNextFrameWithoutATween) {
    Tap();
    test.Step(TweenFrames);
    SetPanelHeight(400);
    // A single frame must be enough for the height to go from 240 to 400; a tween would still be
    // on its way.
    test.Step();
    EXPECT_EQ(Height(), 400);
    EXPECT_FALSE(Tweening());
}

TEST_F(AccordionTest, ClosingAfterThePanelGrewShrinksFromTheGrownHeight) {
    Tap();
    test.Step(TweenFrames);
    SetPanelHeight(400);
    test.Step();
    // Slowed down, the first step of the shrink still lies above the height the section opened to.
    test.runtime.SetTimeScale(0.1f);
    // At a tenth of the speed one frame covers about a thirtieth of the tween, so the height has
    // hardly left 400. A shrink that started from the old 240 could not be above 240 here.
    Tap();
    test.Step();
    EXPECT_GT(Height(), PanelHeight);
    EXPECT_LT(Height(), 400);
    // Normal speed is restored, or the five frames below would cover only a sixth of the tween.
    test.runtime.SetTimeScale(1);
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), 0);
}

TEST_F(AccordionTest, AllCloseOnAClosedSectionDoesNothing) {
    accordion->AllClose();
    EXPECT_FALSE(Tweening());
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), 0);
    EXPECT_FALSE(accordion->IsOpen());
}

TEST_F(AccordionTest, AllCloseWhileOpeningShrinksFromTheHeightReachedAndEndsShut) {
    Tap();
    test.Step();
    // The height partway through the opening. The shrink must begin here, so the next frame has to
    // be lower than this and not closer to the full 240.
    const float reached = Height();
    ASSERT_GT(reached, 0);
    accordion->AllClose();
    EXPECT_FALSE(accordion->IsOpen());
    test.Step();
    EXPECT_LT(Height(), reached);
    test.Step(TweenFrames);
    EXPECT_EQ(Height(), 0);
    EXPECT_FALSE(accordion->IsOpen());
    // One more frame after the tween has ended, to show that following the panel's height does not
    // pull a closed section open again.
    test.Step();
    EXPECT_EQ(Height(), 0);
}

}  // namespace
