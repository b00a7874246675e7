/*
 * Drives the action name's banner through opening, reopening, closing and destruction, a few
 * frames at a time. The component logs its width on each tween callback; the fixture parses those
 * lines, so a test steps frames and then reads the widths they produced. Opening and closing run
 * as routines that start a frame after the call, which is why the frame counts leave room for one
 * more. Tests return early when the fixture was skipped, because no window exists then.
 */
#include "battle/hud/ActionWindow.h"

#include "BattleBundleFixture.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The banner on the sample battle bundle, its width callbacks logged.
struct ActionWindowTest : battle_testing::BattleBundleFixture {
    // A skip or fatal failure in the base SetUp returns only from that method, so it has to be
    // checked here before a window is made without its bundle.
    void SetUp() override {
        BattleBundleFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The widths are visible only as log text. The offsets 8 and 22 are the lengths of the two
        // prefixes, so "value = 64" is stored as 64.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            const std::string text(line);
            if (text.starts_with("value = ")) widths.push_back(std::stof(text.substr(8)));
            if (text.starts_with("text.preferredWidth = ")) preferred.push_back(std::stof(text.substr(22)));
        });
        window = &test.Create("ActionWindow").AddComponent<ActionWindow>();
    }
    void TearDown() override {
        // The sink captures this fixture and must be removed before the fixture goes, or a later
        // log line would write into a dead object.
        engine::SetLogSink(nullptr);
        BattleBundleFixture::TearDown();
    }

    // Valid only while a banner is shown, since AnimationObject() is null before the opening and
    // after the close.
    engine::Object& Banner() const { return *window->AnimationObject(); }
    float Width(const char* path) const {
        return Banner().Find(path)->GetComponent<engine::RectTransform>()->SizeDelta().x;
    }
    float NameWidth() const { return Banner().Find(ActionWindow::NamePath)->GetComponent<engine::Text>()->PreferredWidth(); }
    /// The width callbacks' values of the next frames.
    std::vector<float> Widths(int frames) {
        widths.clear();
        test.Step(frames);
        return widths;
    }

    ActionWindow* window = nullptr;
    std::vector<float> widths;
    std::vector<float> preferred;
};

TEST_F(ActionWindowTest, TheStripWidensFrom64ToTheNamePlus174In014Seconds) {
    if (IsSkipped()) return;
    float previous = 0;
    for (const char* name : {"Blaze", "Blazing Crimson Tempest"}) {
        window->Open(name);
        for (const char* path : {ActionWindow::NamePath, ActionWindow::NameShadowPath})
            EXPECT_EQ(Banner().Find(path)->GetComponent<engine::Text>()->GetText(), name);
        // 0.14 s is five frames at 30 a second; the routine starts one frame after the opening.
        const std::vector<float> steps = Widths(6);
        ASSERT_FALSE(steps.empty());
        EXPECT_GE(steps.front(), ActionWindow::ClosedWidth);
        EXPECT_LT(steps.front(), ActionWindow::ClosedWidth + 20) << "the ease-in starts slowly";
        // The open width follows the text: a name 100 wide would end at 274.
        const float open = NameWidth() + 174;
        EXPECT_FLOAT_EQ(steps.back(), open);
        EXPECT_FLOAT_EQ(Width(ActionWindow::LayerPath), open);
        EXPECT_FLOAT_EQ(Width(ActionWindow::LayerShadowPath), open);
        // The preferred width is logged once per opening. The list is cleared afterwards so that
        // the count holds for the second name too.
        ASSERT_EQ(preferred.size(), 1u);
        EXPECT_FLOAT_EQ(preferred.front(), NameWidth());
        preferred.clear();
        // This relies on the names being listed from short to long.
        EXPECT_GT(open, previous) << name;
        previous = open;
        EXPECT_TRUE(Widths(3).empty()) << "the tweens have ended";
    }
}

TEST_F(ActionWindowTest, AReopenReplacesTheBannerAtOnceAndStartsAgainFrom64) {
    if (IsSkipped()) return;
    window->Open("Frost Lance");
    const std::vector<float> first = Widths(3);
    // A reference can tell later that its object is gone, which a plain pointer could not.
    const engine::Ref<engine::Object> old(Banner());
    window->Open("Frost Lance");
    EXPECT_NE(&Banner(), old.Get());
    EXPECT_FLOAT_EQ(Width(ActionWindow::LayerPath), ActionWindow::ClosedWidth);
    // Had the first banner's tweens gone on, their values would be logged among the new ones and
    // the two lists would differ.
    EXPECT_EQ(Widths(3), first) << "the old strip's tweens stopped with it";
    EXPECT_FALSE(old) << "the old banner is gone";
}

TEST_F(ActionWindowTest, WideningTweensOutlivingTheComponentTouchNothing) {
    if (IsSkipped()) return;
    window->Open("Frost Lance");
    ASSERT_FALSE(Widths(2).empty()) << "the widening runs";
    // The object is taken first, because only the component is destroyed on the next line and
    // `window` cannot be asked afterwards.
    engine::Object& holder = window->GetObject();
    test.runtime.DestroyImmediate(*window);
    window = nullptr;
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(holder)) << "the tweens stay on the object";
    EXPECT_TRUE(Widths(6).empty()) << "and call no gone component";
}

TEST_F(ActionWindowTest, ACloseWaitsForTheOutStateToPlayThrough) {
    if (IsSkipped()) return;
    window->Open("Thunder");
    test.Step(8);
    window->Close();
    const auto* animator = Banner().GetComponent<engine::Animator>();
    int frames = 0;
    bool playedThrough = false;
    // The state is read before each step. The first pass is not checked for "Out", as the closing
    // routine has not started yet. Once a pass sees the state at 1 or beyond, the following step
    // has to remove the banner, otherwise the next pass fails. The limit of 30 keeps a close that
    // never ends from hanging the test.
    while (window->AnimationObject() && frames < 30) {
        const auto state = animator->GetCurrentAnimatorStateInfo();
        if (frames > 0) {
            EXPECT_EQ(state.name, ActionWindow::OutState);
        }
        EXPECT_FALSE(playedThrough) << "still shown after \"Out\" reached 1";
        playedThrough = state.normalizedTime >= 1;
        test.Step();
        ++frames;
    }
    EXPECT_EQ(window->AnimationObject(), nullptr);
    // "Out" lasts 0.2 s, six frames, and the routine starts a frame late.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 9);
}

TEST_F(ActionWindowTest, ACloseEndsWhenItsBannerIsDestroyedElsewhereOrReplaced) {
    if (IsSkipped()) return;
    window->Close();
    test.Step();
    EXPECT_FALSE(window->IsExistsEnumerator(ActionWindow::OutTag)) << "nothing to close";

    window->Open("Gale");
    test.Step(2);
    window->Close();
    test.Step(2);
    // The banner disappears while the closing routine is waiting on it; the routine has to notice
    // and end instead of reading a dead animator.
    test.runtime.Destroy(Banner());
    test.Step(2);
    EXPECT_EQ(window->AnimationObject(), nullptr);
    EXPECT_FALSE(window->IsExistsEnumerator(ActionWindow::OutTag));

    window->Open("Gale");
    test.Step(2);
    window->Close();
    // The opening replaces the banner that the pending close was for. Twenty frames are well
    // beyond the nine a close may take, so a close that wrongly went on to the new banner would
    // show.
    window->Open("Storm");
    test.Step(20);
    ASSERT_NE(window->AnimationObject(), nullptr) << "the new banner stays";
    EXPECT_FALSE(window->IsExistsEnumerator(ActionWindow::OutTag));
}

TEST_F(ActionWindowTest, TheSceneEntryPointsReachTheScenesBanner) {
    if (IsSkipped()) return;
    ActionWindow::Open(test.runtime, "Flare");
    ASSERT_NE(window->AnimationObject(), nullptr);
    EXPECT_EQ(window->AnimationObject()->Parent(), &window->GetObject());
    ActionWindow::Close(test.runtime);
    test.Step(12);
    EXPECT_EQ(window->AnimationObject(), nullptr);
    // With the component's object gone, the static calls find no banner in the scene and must
    // simply do nothing.
    test.runtime.Destroy(window->GetObject());
    test.Step();
    ActionWindow::Open(test.runtime, "Flare");
    ActionWindow::Close(test.runtime);
    EXPECT_EQ(ActionWindow::Find(test.runtime), nullptr);
}

}  // namespace
