/*
 * Drives a paged message window from creation to close with its collaborators replaced: a table
 * supplies the texts, a counter records releases of the tutorial wait, and a sound service gives
 * the page sound a short length. Most tests open the window past its in animation, then raise the
 * touch area's click and look at the page, the text, the sound or the wait. A close by tap
 * releases the wait at once, while the object is expected gone after the frames of the out
 * animation.
 */
#include "shell/MessageWindow.h"

#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "TestSoundService.h"
#include "support/PointerScript.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class TableMessages final : public SystemMessages {
public:
    std::map<int32_t, SystemMessageText> rows;
    // An id without a row gives nullopt, which is how id 99 below becomes an unknown message.
    std::optional<SystemMessageText> Find(int32_t messageId) const override {
        auto found = rows.find(messageId);
        if (found == rows.end()) return std::nullopt;
        return found->second;
    }
};

class CountingWait final : public TutorialWait {
public:
    int releases = 0;
    void Release() override { ++releases; }
};

constexpr int32_t ThreePages = 1;
constexpr int32_t OnePage = 2;
constexpr int32_t NotByTouch = 3;

class MessageWindowTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The last number decides whether touch advances the message: the rows with 1 turn the
        // page or close on a tap, the row with 0 stays on its first page.
        messages_.rows[ThreePages] = {"first", "second", "third", 1};
        messages_.rows[OnePage] = {"only", "", "", 1};
        messages_.rows[NotByTouch] = {"wait", "more", "", 0};
        SetSystemMessages(&messages_);
        SetTutorialWait(&wait_);
    }

    // Steps past the in animation before returning, because a click raised earlier does not turn
    // the page.
    MessageWindow& OpenShown(int32_t id, bool black = false) {
        MessageWindow* window = MessageWindow::Create(id, black);
        EXPECT_NE(window, nullptr);
        window->Appear();
        test.Step(SectionFrames + 2);
        return *window;
    }
    // Raises the click event directly, so neither the pointer's position nor hit testing takes
    // part.
    static void Tap(MessageWindow& window) { window.NodeGroup().TouchArea->OnClick().Raise(); }
    static std::string Shown(const MessageWindow& window) { return window.NodeGroup().MessageText->GetText(); }

    TableMessages messages_;
    CountingWait wait_;
    // The page sound lasts 0.05 seconds, so the three frames stepped between taps are enough to
    // end it.
    shell_testing::TestSoundService sounds_{test, {{MessageWindow::FeedPageSe, 0.05}}};
};

TEST_F(MessageWindowTest, IsCreatedOnPageOneUnderThePopupRootWithItsCover) {
    MessageWindow* window = MessageWindow::Create(ThreePages, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetObject().Name(), "MessageWindow");
    EXPECT_EQ(window->Page(), 1);
    EXPECT_EQ(Shown(*window), "first");
    EXPECT_EQ(ActiveChildren(PopupRoot()), (std::vector<std::string>{"BlackBoard", "MessageWindow"}));
    EXPECT_TRUE(Borrows(MessageWindow::BundlePath, *window));
}

TEST_F(MessageWindowTest, ThreePagesCloseOnTheThirdTapAfterTwoPageSounds) {
    MessageWindow& window = OpenShown(ThreePages);
    // The Ref turns false once the object is destroyed; the window reference must not be used
    // after that.
    engine::Ref<engine::Object> object = window.GetObject();
    Tap(window);
    EXPECT_EQ(Shown(window), "second");
    EXPECT_TRUE(sounds_.Playing(MessageWindow::FeedPageSe));
    // The first sound has to end here, or the check after the next tap could not tell a new sound
    // from the old one.
    test.Step(3);
    ASSERT_FALSE(sounds_.Playing(MessageWindow::FeedPageSe));
    Tap(window);
    EXPECT_EQ(Shown(window), "third");
    EXPECT_TRUE(sounds_.Playing(MessageWindow::FeedPageSe));
    test.Step(3);
    EXPECT_EQ(wait_.releases, 0);
    Tap(window);
    // The closing tap starts no page sound, and the wait is released within the tap, before
    // another frame is stepped.
    EXPECT_FALSE(sounds_.Playing(MessageWindow::FeedPageSe));
    EXPECT_EQ(wait_.releases, 1);
    test.Step(SectionFrames + 2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(MessageWindowTest, AMessageWithoutSecondPageClosesOnTheFirstTapReleasingTheTutorialWait) {
    MessageWindow& window = OpenShown(OnePage);
    bool ended = false;
    window.AddAfterDisappearAction([&](ViewBase&) { ended = true; });
    Tap(window);
    EXPECT_FALSE(sounds_.Playing(MessageWindow::FeedPageSe));
    EXPECT_EQ(wait_.releases, 1);
    test.Step(SectionFrames + 2);
    EXPECT_TRUE(ended);
}

TEST_F(MessageWindowTest, AMessageNotAdvancedByTouchHidesItsCursorAndIgnoresTaps) {
    MessageWindow& window = OpenShown(NotByTouch);
    EXPECT_FALSE(window.NodeGroup().NextCursor->ActiveSelf());
    EXPECT_FALSE(window.NodeGroup().TouchArea->GetObject().ActiveSelf());
    // Called directly because the touch area is inactive. The row has a second text, "more", so
    // staying on page one comes from the 0 in the row and not from a missing page.
    window.NextText();
    EXPECT_EQ(window.Page(), 1);
    EXPECT_EQ(Shown(window), "wait");
}

TEST_F(MessageWindowTest, AnUnknownMessageShowsNothingAndClosesOnATap) {
    MessageWindow& window = OpenShown(99);
    EXPECT_EQ(Shown(window), "");
    Tap(window);
    EXPECT_EQ(wait_.releases, 1);
    EXPECT_TRUE(window.IsRunningDisappearEnumeartor());
}

TEST_F(MessageWindowTest, TheBackKeyClosesTheTopmostWindowWithoutReleasingTheWait) {
    testing_support::PointerScript pointer(test);
    MessageWindow& window = OpenShown(ThreePages);
    engine::Ref<engine::Object> object = window.GetObject();
    // Escape closes the window while it is still on page one of three, and unlike a close by tap
    // it leaves the release count at 0.
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step(SectionFrames + 3);
    EXPECT_FALSE(object);
    EXPECT_EQ(wait_.releases, 0);
}

TEST_F(MessageWindowTest, TapsBeforeTheInAnimationHasEndedReachNoHandler) {
    MessageWindow* window = MessageWindow::Create(ThreePages, false);
    ASSERT_NE(window, nullptr);
    window->Appear();
    // No frame has been stepped since Appear, so the in animation is still running.
    Tap(*window);
    EXPECT_EQ(Shown(*window), "first");
}

TEST_F(MessageWindowTest, TheBlackFormHasNoCoverAndItsTouchAreaCoversTheMainCanvas) {
    test.runtime.Find("MainCanvas")->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    MessageWindow& window = OpenShown(ThreePages, true);
    EXPECT_EQ(ActiveChildren(PopupRoot()), (std::vector<std::string>{"MessageWindow"}));
    // The window moves by (30, -250), so the area has to take the opposite local position, (-30,
    // 250), to stay where the canvas is. The frame stepped next gives it the chance to follow.
    window.GetObject().SetLocalPosition({30, -250, 0});
    test.Step();
    const engine::Object& area = window.NodeGroup().TouchArea->GetObject();
    EXPECT_FLOAT_EQ(area.LocalPosition().x, -30);
    EXPECT_FLOAT_EQ(area.LocalPosition().y, 250);
    const engine::Vector2 size = area.GetComponent<engine::RectTransform>()->Size();
    EXPECT_FLOAT_EQ(size.x, 1280);
    EXPECT_FLOAT_EQ(size.y, 720);
}

TEST_F(MessageWindowTest, TheCursorBobsOnceTheWindowHasAppeared) {
    MessageWindow& window = OpenShown(ThreePages);
    engine::Object& cursor = *window.NodeGroup().NextCursor;
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(cursor));
    const float start = cursor.LocalPosition().y;
    test.Step(30);
    EXPECT_NEAR(cursor.LocalPosition().y, start + MessageWindow::CursorRise, 0.5f);
}

TEST_F(MessageWindowTest, SetupMessageStartsAnotherMessageOnPageOne) {
    MessageWindow& window = OpenShown(ThreePages);
    // Leaves page one first, so that the check below proves a reset.
    Tap(window);
    window.SetupMessage(OnePage);
    EXPECT_EQ(window.Page(), 1);
    EXPECT_EQ(Shown(window), "only");
}

TEST_F(MessageWindowTest, WithoutTheBundleThereIsNoWindow) {
    AssetBundleCache::UseBuiltinResources(nullptr);
    EXPECT_EQ(MessageWindow::Create(ThreePages, false), nullptr);
}

}  // namespace
