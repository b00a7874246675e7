/*
 * Checks the common popup in its small and middle windows: which message node it shows, which
 * event each button raises, what the back key does, and how the retry popups behave. A popup
 * accepts input only after its in-animation, so tests open it, step until it is shown, and then
 * tap or press back. Button actions append words to a shared list, and a recorder collects the
 * screen changes asked for. A table at the end runs every message node of both windows through the
 * same check.
 */
#include "shell/CommonPopup.h"

#include "engine/Button.h"
#include "RecordingResultScreens.h"
#include "support/PointerScript.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class CommonPopupTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The pointer script works on the test runtime, so it is created after the base SetUp.
        pointer_ = std::make_unique<testing_support::PointerScript>(test);
    }

    /// Steps until the in-animation has ended and the listener is attached.
    void Shown() { test.Step(SectionFrames + 2); }
    /// Steps until the out-animation has ended and the popup is gone.
    void Gone() { test.Step(SectionFrames + 3); }
    void PressBack() {
        pointer_->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    // Raises the button's click event directly, with no pointer involved. Tests can thus tap a
    // popup that lies under another one, and the pointer's hit test plays no part. A failed
    // assertion leaves this helper only, not the calling test.
    static void Tap(CommonPopup& popup, const char* button) {
        engine::Object* found = popup.ActiveNode()->Find(button);
        ASSERT_NE(found, nullptr) << button;
        found->GetComponent<engine::Button>()->OnClick().Raise();
    }
    // The action leaves the popup open on purpose, so a test can tell whether the popup closes by
    // itself and can raise events repeatedly.
    CommonPopup::Action Record(std::string what) {
        return [this, what](CommonPopup&) { events.push_back(what); };
    }
    // The closing counterpart of Record: the action itself has to call Disappear, since a button
    // never closes the popup.
    static CommonPopup::Action CloseWith(Names& events, std::string what) {
        return [&events, what](CommonPopup& popup) {
            events.push_back(what);
            popup.Disappear();
        };
    }

    Names events;
    shell_testing::RecordingResultScreens screens;

private:
    std::unique_ptr<testing_support::PointerScript> pointer_;
};

TEST_F(CommonPopupTest, OpeningShowsOnlyTheChosenNodeUnderThePopupRoot) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::QuestOutPeriod, Record("ok"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject().Parent(), &PopupRoot());
    // The black board is a sibling that comes before the popup under the root, not a part of the
    // popup.
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"BlackBoard", popup->GetObject().Name()}));
    EXPECT_EQ(ActiveChildren(popup->GetObject()), (Names{"Ref_QuestOutPeriod"}));
    EXPECT_EQ(popup->ActiveNode()->Name(), "Ref_QuestOutPeriod");
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::QuestOutPeriod);
    EXPECT_EQ(popup->MiddleNode(), CommonPopupMiddleNode::None);
    // The in-animation is already running when Open returns, before any frame is stepped.
    EXPECT_TRUE(popup->IsRunningAppearEnumeartor());
    EXPECT_TRUE(Borrows(CommonPopup::BundlePath, *popup));
}

TEST_F(CommonPopupTest, AMiddleWindowRecordsItsNodeAndNoSmallOne) {
    // The type of the node value picks the window. The field for the other window stays None, so a
    // caller can tell which of the two is open.
    CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::DownloadCheck, Record("yes"), Record("no"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActiveNode()->Name(), "Ref_DownloadCheck");
    EXPECT_EQ(popup->MiddleNode(), CommonPopupMiddleNode::DownloadCheck);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::None);
}

TEST_F(CommonPopupTest, EachButtonRaisesItsEventWithThePopupAndNeverClosesIt) {
    CommonPopup* yesNo = CommonPopup::Open(CommonPopupSmallNode::AppQuitConfirm, Record("yes"), Record("no"));
    CommonPopup* ok = CommonPopup::Open(CommonPopupMiddleNode::StorageShortage, Record("ok"));
    CommonPopup* withCancel = CommonPopup::Open(CommonPopupSmallNode::GemPurchaseResult, Record("ok"));
    ASSERT_TRUE(yesNo && ok && withCancel);
    Shown();
    Tap(*yesNo, CommonPopup::YesButtonName);
    Tap(*yesNo, CommonPopup::NoButtonName);
    Tap(*ok, CommonPopup::OkButtonName);
    // A cancel button has no action of its own and raises the OK event, which is where the second
    // "ok" in the list comes from.
    Tap(*withCancel, CommonPopup::CancelButtonName);
    EXPECT_EQ(events, (Names{"yes", "no", "ok", "ok"}));
    for (CommonPopup* popup : {yesNo, ok, withCancel}) EXPECT_FALSE(popup->IsRunningDisappearEnumeartor());
}

TEST_F(CommonPopupTest, ButtonsReachNoEventBeforeTheInAnimationHasEnded) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::QuestOutPeriod, Record("ok"));
    ASSERT_NE(popup, nullptr);
    // Tapped without calling Shown first: the listener is not attached yet, so the click has
    // nobody to reach.
    Tap(*popup, CommonPopup::OkButtonName);
    EXPECT_TRUE(events.empty());
}

TEST_F(CommonPopupTest, ASecondTapDuringTheOutAnimationRaisesNothing) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::QuestOutPeriod, CloseWith(events, "ok"));
    ASSERT_NE(popup, nullptr);
    Shown();
    Tap(*popup, CommonPopup::OkButtonName);
    // The first tap's action has started the out-animation, and from then on the popup takes no
    // input. Without this a quick double tap would run the action twice.
    Tap(*popup, CommonPopup::OkButtonName);
    EXPECT_EQ(events, (Names{"ok"}));
    // The Ref turns empty when the object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::Object> object = popup->GetObject();
    Gone();
    EXPECT_FALSE(object);
    // The root is completely empty again, so the black board has gone along with the popup.
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(CommonPopupTest, OkOnTheRestoredDataNoticeAlsoReturnsTheTitleAnimation) {
    CommonPopup* popup = CommonPopup::Open(CommonPopupSmallNode::DataRestorationResult, Record("ok"));
    ASSERT_NE(popup, nullptr);
    Shown();
    Tap(*popup, CommonPopup::OkButtonName);
    EXPECT_EQ(events, (Names{"ok"}));
    // The popup requests the title animation itself, in addition to the caller's action.
    EXPECT_EQ(screens.steps, (Names{"PlayTitleReturn"}));
    // The back key takes the same way as OK, including the title animation. The popup is still
    // open to receive it because Record does not close it.
    PressBack();
    EXPECT_EQ(events, (Names{"ok", "ok"}));
    EXPECT_EQ(screens.steps, (Names{"PlayTitleReturn", "PlayTitleReturn"}));
}

TEST_F(CommonPopupTest, OnlyTheTopmostPopupAnswersTheBackKey) {
    CommonPopup* lower = CommonPopup::Open(CommonPopupSmallNode::FriendFollow, Record("lower"));
    // Both popups show the same node, so only the opening order can decide which one answers.
    CommonPopup* upper = CommonPopup::Open(CommonPopupSmallNode::FriendFollow, Record("upper"));
    ASSERT_TRUE(lower && upper);
    Shown();
    PressBack();
    EXPECT_EQ(events, (Names{"upper"}));
}

TEST_F(CommonPopupTest, TheRetryPopupRetriesOnlyOnceItHasGone) {
    int retries = 0;
    CommonPopup* popup = CommonPopup::OpenRetryPopup([&] { ++retries; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::SystemErrorRetry);
    Shown();
    Tap(*popup, CommonPopup::YesButtonName);
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
    // Yes starts the out-animation and the retry waits for its end, so an action that opens
    // another popup does not meet the old one.
    EXPECT_EQ(retries, 0);
    Gone();
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(screens.steps.empty());
}

TEST_F(CommonPopupTest, NoOnTheRetryPopupGoesToTheTitleAndCloses) {
    int retries = 0;
    CommonPopup* popup = CommonPopup::OpenRetryPopup([&] { ++retries; });
    ASSERT_NE(popup, nullptr);
    Shown();
    Tap(*popup, CommonPopup::NoButtonName);
    EXPECT_EQ(screens.steps, (Names{"NextSceneTitle"}));
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
    Gone();
    // Checked after the popup has gone, since that is the moment at which a retry would run.
    EXPECT_EQ(retries, 0);
}

TEST_F(CommonPopupTest, TheBackKeyOnTheRetryPopupReachesTheTitleEvenDuringASceneLoad) {
    // Puts the flag into the state of a running scene load, in which the back key is not accepted.
    // Opening the retry popup must turn it on again, or the player could not leave by that key.
    InputListener::m_AndroidBackButtonEndLoading = false;
    CommonPopup* popup = CommonPopup::OpenRetryPopup([] {});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
    Shown();
    PressBack();
    EXPECT_EQ(screens.steps, (Names{"NextSceneTitle"}));
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
}

TEST_F(CommonPopupTest, TheDownloadRetryPopupRetriesFromItsOkOnceItHasGone) {
    int retries = 0;
    CommonPopup* popup = CommonPopup::OpenDownloadRetryPopup([&] { ++retries; });
    ASSERT_NE(popup, nullptr);
    // This variant uses a middle window with a single OK button, so OK takes the part that Yes has
    // in the other retry popup.
    EXPECT_EQ(popup->MiddleNode(), CommonPopupMiddleNode::SystemErrorOk);
    Shown();
    Tap(*popup, CommonPopup::OkButtonName);
    EXPECT_EQ(retries, 0);
    Gone();
    EXPECT_EQ(retries, 1);
}

TEST_F(CommonPopupTest, ANodeTheWindowLacksOpensNothing) {
    EXPECT_EQ(CommonPopup::Open(CommonPopupSmallNode::None, Record("ok")), nullptr);
    // 99 lies outside the enumeration and stands for a node that the window does not have. It must
    // fail in the same way as None.
    EXPECT_EQ(CommonPopup::Open(static_cast<CommonPopupMiddleNode>(99), Record("ok")), nullptr);
    test.Step();
    // A failed opening must leave nothing under the root, not even the black board.
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(CommonPopupTest, WithoutTheBundleThereIsNoPopup) {
    AssetBundleCache::UseBuiltinResources(nullptr);
    EXPECT_EQ(CommonPopup::Open(CommonPopupSmallNode::QuestOutPeriod, Record("ok")), nullptr);
}

// Every message node of both windows: the buttons it is opened with, and its back-key answer.
enum class Buttons { Ok, YesNo };
// The expected answer to the back key. Nothing means no event and the popup stays, Ok and No raise
// that button's event, and Close closes the popup without any event.
enum class Back { Nothing, Ok, No, Close };

// The number is kept untyped because the two windows have separate enumerations. The small flag
// says which one to cast it to.
struct NodeCase {
    bool small;
    int32_t value;
    Buttons buttons;
    Back back;
};

// The window prefix keeps test names unique when both enumerations have a node of the same name.
std::string CaseName(const testing::TestParamInfo<NodeCase>& info) {
    const NodeCase& c = info.param;
    return std::string(c.small ? "Small_" : "Middle_") +
           std::string(c.small ? NodeName(static_cast<CommonPopupSmallNode>(c.value))
                               : NodeName(static_cast<CommonPopupMiddleNode>(c.value)));
}

// Builds the table by running over the enumeration values from 1 up to the counts, so a new node
// is tested without being added here. One that is in none of the lists is expected to have an OK
// button and to close on the back key.
std::vector<NodeCase> AllNodes() {
    using S = CommonPopupSmallNode;
    using M = CommonPopupMiddleNode;
    // TitleConfirm shows that buttons and back key are listed separately: it has Yes and No, yet
    // back closes it without raising No.
    const std::vector<S> smallYesNo{S::SystemErrorRetry, S::AppQuitConfirm, S::TitleConfirm};
    const std::vector<S> smallBackOk{S::FriendFollow,         S::DatalinkLoginResult,    S::DatalinkOrvikIDCancel,
                                     S::DataRestorationResult, S::DatalinkLogoutResult, S::DatalinkLoginResult_2,
                                     S::DeleteCharacterConfirm, S::DatalinkMultiDevicesError};
    const std::vector<M> middleYesNo{M::PartyExitConfirm,     M::BattleResumeConfirm,       M::GemPurchaseConfirm,
                                     M::GemPurchaseMinorConfirm, M::ReceiptUpdateConfirm, M::DatalinkGpgsAccountConfirm,
                                     M::DatalinkGcAccountConfirm, M::DownloadCheck};
    const std::vector<M> middleBackNo{M::BattleResumeConfirm, M::GemPurchaseMinorConfirm, M::DownloadCheck};
    // The two account confirmations are also in the Yes/No list: the player has to choose a
    // button, and the back key does nothing.
    const std::vector<M> middleStays{M::SystemErrorOk, M::MaintenanceMode, M::VersionUpgrade,
                                     M::DatalinkGpgsAccountConfirm, M::DatalinkGcAccountConfirm};
    const auto in = [](const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); };
    std::vector<NodeCase> cases;
    for (int32_t v = 1; v < CommonPopupSmallNodeCount; ++v) {
        const S node = static_cast<S>(v);
        // The retry node is tested first and is the one small node that answers with No. As an
        // example, FriendFollow becomes an OK popup whose back key raises OK.
        const Back back = node == S::SystemErrorRetry ? Back::No : in(smallBackOk, node) ? Back::Ok : Back::Close;
        cases.push_back({true, v, in(smallYesNo, node) ? Buttons::YesNo : Buttons::Ok, back});
    }
    for (int32_t v = 1; v < CommonPopupMiddleNodeCount; ++v) {
        const M node = static_cast<M>(v);
        const Back back = in(middleBackNo, node) ? Back::No : in(middleStays, node) ? Back::Nothing : Back::Close;
        cases.push_back({false, v, in(middleYesNo, node) ? Buttons::YesNo : Buttons::Ok, back});
    }
    return cases;
}

class CommonPopupNodes : public CommonPopupTest, public testing::WithParamInterface<NodeCase> {
protected:
    // The number of actions decides the kind of popup: one action for OK, two for Yes and No. The
    // casts select the overload for the right window.
    CommonPopup* OpenCase() {
        const NodeCase& c = GetParam();
        if (c.buttons == Buttons::Ok)
            return c.small ? CommonPopup::Open(static_cast<CommonPopupSmallNode>(c.value), Record("ok"))
                           : CommonPopup::Open(static_cast<CommonPopupMiddleNode>(c.value), Record("ok"));
        return c.small ? CommonPopup::Open(static_cast<CommonPopupSmallNode>(c.value), Record("yes"), Record("no"))
                       : CommonPopup::Open(static_cast<CommonPopupMiddleNode>(c.value), Record("yes"), Record("no"));
    }
};

TEST_P(CommonPopupNodes, HaveTheirButtonsAndAnswerTheBackKeyByTheTable) {
    CommonPopup* popup = OpenCase();
    ASSERT_NE(popup, nullptr);
    const engine::Object& node = *popup->ActiveNode();
    if (GetParam().buttons == Buttons::Ok) {
        EXPECT_NE(node.Find(CommonPopup::OkButtonName), nullptr);
    } else {
        EXPECT_NE(node.Find(CommonPopup::YesButtonName), nullptr);
        EXPECT_NE(node.Find(CommonPopup::NoButtonName), nullptr);
    }
    Shown();
    PressBack();
    // Nothing and Close both leave the event list empty, so the switch cannot tell them apart. The
    // check after it does.
    switch (GetParam().back) {
        case Back::Nothing: EXPECT_TRUE(events.empty()); break;
        case Back::Ok: EXPECT_EQ(events, (Names{"ok"})); break;
        case Back::No: EXPECT_EQ(events, (Names{"no"})); break;
        case Back::Close: EXPECT_TRUE(events.empty()); break;
    }
    // Ok and No also leave the popup open here, because the recorded actions do not close it.
    // Close is thus the one answer that starts the out-animation.
    EXPECT_EQ(popup->IsRunningDisappearEnumeartor(), GetParam().back == Back::Close);
}

INSTANTIATE_TEST_SUITE_P(EveryNode, CommonPopupNodes, testing::ValuesIn(AllNodes()), CaseName);

}  // namespace
