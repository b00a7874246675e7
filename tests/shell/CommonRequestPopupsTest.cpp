/*
 * Checks how message, retry and network-indicator popups are opened through GetRequestPopups() and
 * where their objects land in the scene. The fixture registers its own CommonRequestPopups as that
 * global entry point, and the tests then find the results by searching PopupRoot() or
 * ErrorPopupRoot(). Opening, closing and follow-ups spread over frames, so a test has to step the
 * runtime between an action and the check of its outcome. Clicks are raised directly on a button
 * where just the callback matters, and go through a scripted pointer where it matters which object
 * lies on top. MarkerPlacer replaces the waiting animation with one that logs its times.
 */
#include "shell/CommonRequestPopups.h"

#include "content/WaitingAnimationPlacer.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/EventSystem.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "shell/CommonPopup.h"
#include "shell/NetworkIndicatorPopup.h"
#include "shell/PopupBase.h"
#include "support/PointerScript.h"
#include "RecordingResultScreens.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class CommonRequestPopupsTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The global keeps a pointer to a fixture member, so TearDown has to clear it before the
        // fixture is destroyed.
        SetRequestPopups(&popups);
    }
    void TearDown() override { SetRequestPopups(nullptr); }

    void Shown() { test.Step(SectionFrames + 2); }
    // Waits one frame longer than Shown(), so that a closing popup has also left its root and its
    // follow-up has run.
    void Gone() { test.Step(SectionFrames + 3); }
    /// The one common popup under the root.
    static CommonPopup* Only(engine::Object& root) {
        // Looks at direct children and returns null when none carries a CommonPopup. A second one
        // is reported as a non-fatal failure and the later one is returned.
        CommonPopup* found = nullptr;
        for (engine::Object* child : root.Children())
            if (auto* popup = child->GetComponent<CommonPopup>()) {
                EXPECT_EQ(found, nullptr) << "more than one popup";
                found = popup;
            }
        return found;
    }
    static void Tap(CommonPopup& popup, const char* button) {
        // Raises the click event itself, with no pointer or raycast, so this works even if
        // something covers the button. The button is looked up below the active node and must
        // exist there.
        popup.ActiveNode()->Find(button)->GetComponent<engine::Button>()->OnClick().Raise();
    }

    CommonRequestPopups popups;
    // The retry test reads this record to show that retrying leaves its steps empty.
    shell_testing::RecordingResultScreens screens;
    Names steps;
};

TEST_F(CommonRequestPopupsTest, AnErrorMessageFillsThePlaceholdersOfItsFirstTextOnTheErrorRoot) {
    // The third value, true, sends the message to the error root. The function at the end receives
    // the node's text and returns what is displayed.
    MessagePopup message{PopupWindow::Middle, "SystemErrorOk", true, [](const std::string& text) {
                             std::string filled = text;
                             // The counts 12 and 15 are the characters cut out from where each
                             // placeholder starts, so they must equal the placeholder lengths: a
                             // smaller count leaves a tail in the text, a larger one eats what
                             // follows. If a placeholder is absent, find gives npos and replace
                             // throws std::out_of_range.
                             filled.replace(filled.find(CommonPopup::ErrorCodePlaceholder), 12, "503");
                             filled.replace(filled.find(CommonPopup::ErrorMessagePlaceholder), 15, "停止中");
                             return filled;
                         }};
    GetRequestPopups().OpenMessage(message, [](OpenedPopup&) {});
    EXPECT_EQ(Only(PopupRoot()), nullptr);
    CommonPopup* popup = Only(ErrorPopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MiddleNode(), CommonPopupMiddleNode::SystemErrorOk);
    const std::string shown = popup->ActiveNode()->GetComponentInChildren<engine::Text>(true)->GetText();
    EXPECT_NE(shown.find("503"), std::string::npos);
    EXPECT_NE(shown.find("停止中"), std::string::npos);
    // A remaining '<' would mean that part of a placeholder, or other markup, is still displayed.
    EXPECT_EQ(shown.find('<'), std::string::npos);
}

TEST_F(CommonRequestPopupsTest, TheOkActionClosesThePopupAndItsFollowUpRunsOnceItHasGone) {
    // The empty last value means the node's text is not filled in. The popup does not close by
    // itself here: the action calls Close and hands over the follow-up.
    GetRequestPopups().OpenMessage({PopupWindow::Small, "ExchangeOutPeriod", false, {}}, [this](OpenedPopup& opened) {
        steps.push_back("ok");
        opened.Close([this] { steps.push_back("gone"); });
    });
    CommonPopup* popup = Only(PopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::ExchangeOutPeriod);
    Shown();
    Tap(*popup, CommonPopup::OkButtonName);
    // Straight after the tap just the action has run, because the follow-up waits until closing
    // has finished.
    EXPECT_EQ(steps, (Names{"ok"}));
    Gone();
    EXPECT_EQ(steps, (Names{"ok", "gone"}));
    EXPECT_EQ(Only(PopupRoot()), nullptr);
}

TEST_F(CommonRequestPopupsTest, AnUnknownNodeOpensNothing) {
    // A node name is looked up for the given window size, and a name that does not resolve there
    // must be dropped without leaving an empty popup behind.
    GetRequestPopups().OpenMessage({PopupWindow::Small, "StorageShortage", false, {}}, [](OpenedPopup&) {});
    GetRequestPopups().OpenMessage({PopupWindow::Middle, "NoSuchNode", false, {}}, [](OpenedPopup&) {});
    test.Step();
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(CommonRequestPopupsTest, TheRetryPopupOpensOnTheErrorRootAndRetriesOnYes) {
    int retries = 0;
    // As with messages, true selects the error root. The popup closes without the test asking for
    // it, since the callback merely counts.
    GetRequestPopups().OpenRetry(true, [&] { ++retries; });
    CommonPopup* popup = Only(ErrorPopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::SystemErrorRetry);
    Shown();
    Tap(*popup, CommonPopup::YesButtonName);
    Gone();
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(screens.steps.empty());
}

/// The middle of the object's rectangle on the screen.
engine::Vector2 Middle(const engine::Object& object) {
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = object.GetComponent<engine::RectTransform>()->WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST_F(CommonRequestPopupsTest, TheIndicatorViewLiesOverThePopupsAndTakesEveryTouch) {
    testing_support::PointerScript pointer(test);
    int oks = 0;
    // The action counts and does not close the popup, so the same OK button can be tapped again
    // after the indicator has gone.
    GetRequestPopups().OpenMessage({PopupWindow::Small, "ExchangeOutPeriod", false, {}}, [&](OpenedPopup&) { ++oks; });
    Shown();
    engine::Object& ok = *Only(PopupRoot())->ActiveNode()->Find(CommonPopup::OkButtonName);

    // Created after the popup, so its view becomes the last child of the popup root and is drawn
    // and hit first.
    const auto indicator = GetRequestPopups().CreateIndicator();
    bool appeared = false;
    indicator->Appear([&] { appeared = true; });
    test.Step(2);
    EXPECT_TRUE(appeared);
    engine::Object& view = *PopupRoot().Children().back();
    EXPECT_EQ(view.Name(), NetworkIndicatorPopup::ObjectName) << "the popup root's last child";
    ASSERT_NE(view.GetComponent<NetworkIndicatorPopup>(), nullptr);
    EXPECT_NE(view.GetComponent<NetworkIndicatorPopup>()->IconPosition(), nullptr);
    // One point lies over the OK button and one near the screen corner, showing that the view
    // catches touches away from the popup too.
    for (const engine::Vector2 at : {Middle(ok), engine::Vector2{5, 5}}) {
        const auto hits = test.runtime.Service<engine::InputServices>().GetEventSystem().RaycastAll(at);
        ASSERT_FALSE(hits.empty());
        // The front hit may be the view itself or something inside it; both keep the touch from
        // the popup below.
        EXPECT_TRUE(hits.front()->GetObject().IsChildOf(view) || &hits.front()->GetObject() == &view)
            << hits.front()->GetObject().Path() << " is on top";
    }
    // This tap goes through the event system, unlike the fixture's Tap, so the covering view can
    // stop it.
    pointer.Tap(Middle(ok));
    EXPECT_EQ(oks, 0) << "the button under the indicator got no touch";

    bool gone = false;
    indicator->Disappear([&] { gone = true; });
    test.Step(3);
    EXPECT_TRUE(gone);
    EXPECT_EQ(PopupRoot().GetComponentInChildren<NetworkIndicatorPopup>(), nullptr);
    test.Step(SectionFrames + 2);
    pointer.Tap(Middle(ok));
    EXPECT_EQ(oks, 1) << "once it has gone the button works again";
}

TEST_F(CommonRequestPopupsTest, AnIndicatorWhoseViewWasClosedWithEveryPopupStillEndsItsSequences) {
    const auto indicator = GetRequestPopups().CreateIndicator();
    bool appeared = false, gone = false;
    indicator->Appear([&] { appeared = true; });
    // Removes the view while the appear sequence is still running. Its callback must still come,
    // or a caller waiting for it would never continue.
    PopupBase::CloseAllImmediately();
    test.Step();
    EXPECT_TRUE(appeared) << "an appear that cannot end any more ends at once";
    indicator->Disappear([&] { gone = true; });
    // No frame is stepped here: with the view already gone, Disappear calls back before it
    // returns.
    EXPECT_TRUE(gone);
}

TEST_F(CommonRequestPopupsTest, AnIndicatorDroppedBeforeItClosedTakesItsViewAlong) {
    auto indicator = GetRequestPopups().CreateIndicator();
    // The view exists from creation on, even though Appear has not been called.
    ASSERT_NE(PopupRoot().GetComponentInChildren<NetworkIndicatorPopup>(), nullptr);
    // The handle owns the view's lifetime. Dropping it without Disappear must still remove the
    // view, which is checked one frame later.
    indicator.reset();
    test.Step();
    EXPECT_EQ(PopupRoot().GetComponentInChildren<NetworkIndicatorPopup>(), nullptr) << "nothing blocks the screen";
}

/// Places a marker child and remembers the times it is given.
struct MarkerPlacer final : WaitingAnimationPlacer {
    struct Marker final : WaitingAnimation {
        Marker(engine::Object& object, float time, std::vector<float>& times) : object(object), times(times) {
            // The starting time is logged as well, so the vector is never empty when
            // NextMotionTime reads its last entry.
            times.push_back(time);
        }
        void SetMotionTime(float seconds) override { times.push_back(seconds); }
        std::optional<float> NextMotionTime() const override {
            // The Ref turns false once the marker object has been destroyed, which is how the
            // animation reports that it has no next time.
            if (!object) return std::nullopt;
            return times.back() + 1;
        }
        engine::Ref<engine::Object> object;
        // Refers to the placer's vector, so the placer has to outlive its markers. The test
        // declares it before the indicator, which is therefore destroyed first.
        std::vector<float>& times;
    };
    std::unique_ptr<WaitingAnimation> Place(engine::Object& parent, float motionTime) override {
        return std::make_unique<Marker>(parent.CreateChild("marker"), motionTime, times);
    }
    std::vector<float> times;
};

TEST_F(CommonRequestPopupsTest, TheIndicatorCarriesTheWaitingAnimationOnItsIconNode) {
    MarkerPlacer placer;
    // Set before the indicator is created, because that is when the animation is placed. The
    // pointer is to a local and is cleared at the end of the test.
    SetWaitingAnimationPlacer(&placer);
    const auto indicator = GetRequestPopups().CreateIndicator();
    indicator->SetIconMotionTime(2.5f);
    engine::Object* view = PopupRoot().Find(NetworkIndicatorPopup::ObjectName);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Find("Ref_IconPosition/marker"), nullptr);
    // 0 comes from placing the marker and 2.5 from SetIconMotionTime. The next time is the last
    // one plus 1, hence 3.5.
    EXPECT_EQ(placer.times, (std::vector<float>{0, 2.5f}));
    EXPECT_EQ(indicator->NextIconMotionTime(), 3.5f);
    // Destroyed immediately so that the Ref is already empty on the next line, without stepping a
    // frame.
    test.runtime.DestroyImmediate(*view->Find("Ref_IconPosition/marker"));
    EXPECT_FALSE(indicator->NextIconMotionTime()) << "none once the animation is gone";
    SetWaitingAnimationPlacer(nullptr);
}

}  // namespace
