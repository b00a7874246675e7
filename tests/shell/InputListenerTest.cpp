/*
 * Checks how InputListener attaches callbacks to buttons, pagers and the back key, switches them
 * on and off together and detaches them again. Log entries written by the callbacks show which
 * ones ran and in what order. ProbeListener lets test bodies call the registration methods
 * directly, while BackPopup brings a listener of its own to show how stacked popups share one key
 * press. Button events are raised directly, but the back key goes through a scripted input source
 * and needs a frame to arrive.
 */
#include "shell/InputListener.h"

#include "engine/Button.h"
#include "shell/ButtonExtra.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "support/PointerScript.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The using-declarations make the registration methods public here, so that a test can call them
// from outside the class.
class ProbeListener final : public InputListener {
public:
    using InputListener::AddAndroidBackButtonListener;
    using InputListener::AddClickListener;
    using InputListener::AddLongPressListener;
    using InputListener::AddPointerDownListener;
    using InputListener::AddPointerUpListener;
    using InputListener::AddSwipeListener;
};

/// The convention every popup follows: act on the back key only when topmost.
class BackPopupListener final : public InputListener {
public:
    // Static because the popup names its listener by class alone, which leaves no place to pass a
    // log in. The fixture's SetUp points it at the log of the current test.
    inline static Log* log = nullptr;

protected:
    void SetUp() override {
        engine::Ref<PopupBase> popup = GetComponent<PopupBase>();
        AddAndroidBackButtonListener([popup] {
            // The callback holds a Ref, not a raw pointer, so it can notice that the popup has
            // been destroyed in the meantime.
            if (!popup) return;
            // Logged before the topmost check, so the log separates listeners that were reached
            // from the one that acted.
            log->push_back(popup->GetObject().Name() + " heard");
            if (!popup->IsNeareset()) return;
            log->push_back(popup->GetObject().Name() + " acts");
            popup->Disappear();
        });
    }
};

class BackPopup final : public PopupBase {
public:
    // Names the listener class to go with this popup; the tests never add a BackPopupListener
    // themselves.
    std::optional<InputListenerClass> InputListenerType() const override {
        return InputListenerClass::Of<BackPopupListener>();
    }
};

class InputListenerTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        pointer_ = std::make_unique<testing_support::PointerScript>(test);
        BackPopupListener::log = &log_;
    }
    void PressBack() {
        // Escape stands for the Android back key, and the step after it delivers the press to the
        // listeners.
        pointer_->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    ProbeListener& MakeListener() { return test.Create("Listener").AddComponent<ProbeListener>(); }
    BackPopup& OpenShown(const std::string& name) {
        auto& popup = test.Create(name).AddComponent<BackPopup>();
        // Skips the appearing sequence, so the popup counts as open without stepping. The one
        // opened last is the topmost.
        popup.AppearImmediately();
        return popup;
    }

    Log log_;

private:
    std::unique_ptr<testing_support::PointerScript> pointer_;
};

TEST_F(InputListenerTest, OneBackKeyReachesEveryListenerAndOnlyTheTopmostPopupActs) {
    OpenShown("Lower");
    OpenShown("Upper");
    PressBack();
    // Lower, opened first, hears the key first but does not act. Upper's closing must not make
    // Lower act on the same press.
    EXPECT_EQ(log_, (Log{"Lower heard", "Upper heard", "Upper acts"}));
    // Lets Upper finish disappearing, after which Lower is the topmost and answers the second
    // press.
    test.Step(SectionFrames + 2);
    log_.clear();
    PressBack();
    EXPECT_EQ(log_, (Log{"Lower heard", "Lower acts"}));
}

TEST_F(InputListenerTest, TheBackKeyRunsTheActionsInRegistrationOrderOncePerPress) {
    ProbeListener& listener = MakeListener();
    listener.AddAndroidBackButtonListener([&] { log_.push_back("first"); });
    listener.AddAndroidBackButtonListener([&] { log_.push_back("second"); });
    PressBack();
    // Further frames without a new press must not run the actions again.
    test.Step(2);
    EXPECT_EQ(log_, (Log{"first", "second"}));
}

// The back key runs its actions when the first three flags are all true. The cases below start
// with that and then turn off one flag at a time, so a block can be traced to a single flag.
struct BlockCase {
    bool endLoading;
    bool endTutorial;
    bool interactable;
    bool runs;
};

class InputListenerBackKeyBlocks : public InputListenerTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(InputListenerBackKeyBlocks, StopTheBackActions) {
    ProbeListener& listener = MakeListener();
    listener.AddAndroidBackButtonListener([&] { log_.push_back("back"); });
    // These two switches are static and so shared between listeners, whereas the interactable one
    // belongs to this listener.
    InputListener::m_AndroidBackButtonEndLoading = GetParam().endLoading;
    InputListener::m_AndroidBackButtonEndTutorial = GetParam().endTutorial;
    listener.SetInteractable(GetParam().interactable);
    PressBack();
    EXPECT_EQ(!log_.empty(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Flags, InputListenerBackKeyBlocks,
                         testing::Values(BlockCase{true, true, true, true}, BlockCase{false, true, true, false},
                                         BlockCase{true, false, true, false}, BlockCase{true, true, false, false}));

TEST_F(InputListenerTest, SetInteractableSwitchesEveryRegisteredSourceAndTheBackKey) {
    ProbeListener& listener = MakeListener();
    auto& button = test.Create("Button").AddComponent<engine::Button>();
    auto& extra = test.Create("Extra").AddComponent<ButtonExtra>();
    auto& fitter = test.Create("Pager").AddComponent<ScrollPositionFitter>();
    listener.AddClickListener(button, [] {});
    listener.AddLongPressListener(extra, [] {});
    listener.AddSwipeListener(fitter, [](ScrollPositionFitter&) {});
    // One call has to reach sources of three different kinds as well as the listener's own
    // back-key switch; the second half shows that it can be undone.
    listener.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(extra.Interactable());
    EXPECT_FALSE(fitter.Interactable());
    EXPECT_FALSE(listener.AndroidBackButtonInteractable());
    listener.SetInteractable(true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(extra.Interactable());
    EXPECT_TRUE(fitter.Interactable());
    EXPECT_TRUE(listener.AndroidBackButtonInteractable());
}

TEST_F(InputListenerTest, AButtonRegisteredTwiceRunsBothCallbacksUntilTheListenersAreCleared) {
    ProbeListener& listener = MakeListener();
    auto& button = test.Create("Button").AddComponent<engine::Button>();
    // Added to the button directly and not through the listener, so ClearListeners must leave it
    // in place.
    button.OnClick().Add([&] { log_.push_back("own"); });
    listener.AddClickListener(button, [&] { log_.push_back("one"); });
    // A second registration for the same button adds to the first and does not replace it; both go
    // when the listeners are cleared.
    listener.AddClickListener(button, [&] { log_.push_back("two"); });
    button.OnClick().Raise();
    EXPECT_EQ(log_, (Log{"own", "one", "two"}));
    listener.ClearListeners();
    log_.clear();
    button.OnClick().Raise();
    EXPECT_EQ(log_, (Log{"own"}));
}

TEST_F(InputListenerTest, EachExtendedButtonHandlerLeavesItsOwnEventWhenTheListenerIsDestroyed) {
    ProbeListener& listener = MakeListener();
    auto& extra = test.Create("Extra").AddComponent<ButtonExtra>();
    listener.AddLongPressListener(extra, [&] { log_.push_back("long"); });
    listener.AddPointerDownListener(extra, [&] { log_.push_back("down"); });
    listener.AddPointerUpListener(extra, [&] { log_.push_back("up"); });
    // Raised in another order than registered. The log follows the raising order, which shows that
    // no handler was attached to the wrong event.
    extra.onPointerDown().Raise();
    extra.onLongPress().Raise();
    extra.onPointerUp().Raise();
    EXPECT_EQ(log_, (Log{"down", "long", "up"}));
    // Destruction is complete after the next step. The button outlives the listener, so handlers
    // left on it would refer to a listener that no longer exists.
    test.runtime.Destroy(listener.GetObject());
    test.Step();
    EXPECT_TRUE(extra.onPointerDown().Empty());
    EXPECT_TRUE(extra.onLongPress().Empty());
    EXPECT_TRUE(extra.onPointerUp().Empty());
}

TEST_F(InputListenerTest, SourcesDestroyedMeanwhileAreSkipped) {
    ProbeListener& listener = MakeListener();
    auto& button = test.Create("Button").AddComponent<engine::Button>();
    auto& extra = test.Create("Extra").AddComponent<ButtonExtra>();
    listener.AddClickListener(button, [] {});
    listener.AddPointerUpListener(extra, [] {});
    // Both sources go before the listener does, so the two calls below walk over entries whose
    // targets are gone and must pass over them. The back-key switch is still updated.
    test.runtime.Destroy(button.GetObject());
    test.runtime.Destroy(extra.GetObject());
    test.Step();
    listener.SetInteractable(false);
    listener.ClearListeners();
    EXPECT_FALSE(listener.AndroidBackButtonInteractable());
}

TEST_F(InputListenerTest, ClearListenersKeepsTheBackKeySwitch) {
    ProbeListener& listener = MakeListener();
    listener.SetInteractable(false);
    // Clearing removes registrations but does not turn the back key on again; a listener that was
    // switched off stays off.
    listener.ClearListeners();
    EXPECT_FALSE(listener.AndroidBackButtonInteractable());
}

}  // namespace
