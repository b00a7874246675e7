/*
 * Walks the permission flow from launch to its end: the native part starts asking, answers through
 * a listener on its own thread, and the application's callbacks run at the next frame. A denial or
 * an explanation gives the application actions to call, which ask again, open the settings or
 * finish. One flow can be active at a time, and it is static state that outlives a test. The
 * fixture therefore disposes it on both sides and keeps the received actions, so tests can call
 * them when they choose.
 */
#include "sdk/core/RequestPermissionService.h"

#include "NativeFixture.h"
#include "platform/PermissionListener.h"
#include "sdk/core/PermissionException.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

namespace {

using Tessera::PermissionAction;
using Tessera::PermissionExplainType;
using Tessera::RequestPermissionService;

constexpr const char* Camera = "android.permission.CAMERA";

struct RequestPermissionServiceTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        RequestPermissionService::Dispose();
        // Disposing a leftover flow may itself call finish on the native part, so the log is
        // cleared afterwards for the counts to start at zero.
        native.ClearCallLog();
    }
    void TearDown() override {
        // Must come before the base teardown: disposing can still call the native part, which the
        // base then uninstalls.
        RequestPermissionService::Dispose();
        NativeFixture::TearDown();
    }

    // Starts a flow whose callbacks only count and store what they are given. The actions are
    // moved into the fixture, so the flow stands still until a test calls one of them.
    void Launch() {
        RequestPermissionService::LaunchGrantFlow(
            [this] {
                ++granted;
                // Recorded inside the callback, since the state may have changed again by the time
                // the test can look.
                activeWhenGranted = RequestPermissionService::IsActive();
                if (onGranted) onGranted();
            },
            [this](PermissionExplainType type, PermissionAction ok, PermissionAction cancel) {
                explained.push_back(type);
                explainOk = std::move(ok);
                explainCancel = std::move(cancel);
            },
            [this](PermissionAction deniedAfter, PermissionAction finish) {
                ++denied;
                deniedAfterAction = std::move(deniedAfter);
                finishAction = std::move(finish);
            },
            Camera);
    }

    /// The native part answers on a thread of its own; the app hears of it at the next frame.
    template <class Call>
    void Answer(Call answer) {
        auto listener = native.GivenPermissionListener();
        // Leaves only this helper when it fails; the calling test goes on to its own checks.
        ASSERT_TRUE(listener);
        native.RunOnNativeThread([&] { answer(*listener); });
        runtime.Step();
    }

    int granted = 0, denied = 0;
    // Empty until a grant arrives, which tells "callback didn't run" from "ran while inactive".
    std::optional<bool> activeWhenGranted;
    std::function<void()> onGranted;
    std::vector<PermissionExplainType> explained;
    PermissionAction explainOk, explainCancel, deniedAfterAction, finishAction;
};

TEST_F(RequestPermissionServiceTest, ASecondFlowWhileOneIsActiveThrowsAndTheFirstGoesOn) {
    Launch();
    EXPECT_EQ(native.LastArguments("startRequestPermission"), std::vector<std::string>{Camera});
    try {
        Launch();
        FAIL() << "no exception";
    } catch (const Tessera::PermissionException& e) {
        EXPECT_STREQ(e.what(), "StartRequestPermission() started.");
    }
    // The second launch is refused before it reaches the native part, so the first request and its
    // callbacks are undisturbed.
    EXPECT_EQ(native.Calls("startRequestPermission"), 1);
    Answer([](platform::PermissionListener& l) { l.requestPermissionGranted(); });
    EXPECT_EQ(granted, 1);
}

TEST_F(RequestPermissionServiceTest, AGrantEndsTheFlowBeforeTheCallbackWhichMayStartAnother) {
    Launch();
    onGranted = [this] {
        onGranted = nullptr;
        Launch();
    };
    Answer([](platform::PermissionListener& l) { l.requestPermissionGranted(); });
    EXPECT_EQ(granted, 1);
    // The flow was already over when the callback ran. If it ended afterwards, a launch from
    // within the callback would throw as a second flow.
    EXPECT_EQ(activeWhenGranted, false);
    EXPECT_EQ(native.Calls("finish"), 1);
    // This is the flow started by the callback; ending the first one must not clear it.
    EXPECT_TRUE(RequestPermissionService::IsActive());
    EXPECT_EQ(native.Calls("startRequestPermission"), 2);
}

TEST_F(RequestPermissionServiceTest, ADenialFollowedByFinishEndsTheFlowOnce) {
    Launch();
    Answer([](platform::PermissionListener& l) { l.requestPermissionDenied(); });
    ASSERT_EQ(denied, 1);
    // A denial alone leaves the flow open, since the application still has to choose between its
    // two actions.
    EXPECT_TRUE(RequestPermissionService::IsActive());
    finishAction();
    EXPECT_FALSE(RequestPermissionService::IsActive());
    EXPECT_EQ(native.Calls("finish"), 1);
}

TEST_F(RequestPermissionServiceTest, ADenialFollowedByDeniedAfterExplainsAndAsksAgain) {
    Launch();
    Answer([](platform::PermissionListener& l) { l.requestPermissionDenied(); });
    deniedAfterAction();
    // Choosing to continue after a denial leads to the explain callback, with the same type that
    // native kind 2 gives below.
    ASSERT_EQ(explained, std::vector<PermissionExplainType>{PermissionExplainType::AppFinish});
    explainOk();
    // Asking again uses requestPermission within the same flow; startRequestPermission belongs to
    // the launch.
    EXPECT_EQ(native.LastArguments("requestPermission"), std::vector<std::string>{Camera});
    Answer([](platform::PermissionListener& l) { l.requestPermissionGranted(); });
    EXPECT_EQ(granted, 1);
}

struct ExplainCase {
    int32_t kind;
    PermissionExplainType type;
    // Name of the native call that the ok action should make.
    const char* okCall;
    friend void PrintTo(const ExplainCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

struct NeedExplain : RequestPermissionServiceTest, testing::WithParamInterface<ExplainCase> {};

TEST_P(NeedExplain, ChoosesTheTypeAndWhatOkDoes) {
    Launch();
    // The native part's permission name is not used: the request's own is.
    Answer([kind = GetParam().kind](platform::PermissionListener& l) { l.requestPermissionNeedExplain(kind, "other"); });
    ASSERT_EQ(explained, std::vector<PermissionExplainType>{GetParam().type});
    explainOk();
    EXPECT_EQ(native.Calls(GetParam().okCall), 1);
    // The sum rules out that ok makes the other call as well.
    EXPECT_EQ(native.Calls("requestPermission") + native.Calls("openSettings"), 1);
    // Converted to a string first, because comparing two char pointers would compare addresses.
    // Only this call is checked for the permission name; openSettings is merely counted.
    if (std::string(GetParam().okCall) == "requestPermission") {
        EXPECT_EQ(native.LastArguments("requestPermission"), std::vector<std::string>{Camera});
    }
}

// Kinds 1 and 2 both ask again and differ just in the type shown to the user, while kind 3 opens
// the settings instead.
INSTANTIATE_TEST_SUITE_P(RequestPermissionService, NeedExplain,
                         testing::Values(ExplainCase{1, PermissionExplainType::Normal, "requestPermission"},
                                         ExplainCase{2, PermissionExplainType::AppFinish, "requestPermission"},
                                         ExplainCase{3, PermissionExplainType::OpenSettings, "openSettings"}));

TEST_F(RequestPermissionServiceTest, AnUnknownExplainKindIsIgnored) {
    Launch();
    // 0 and 4 lie directly on either side of the known kinds 1 to 3. Such an answer is dropped
    // without a callback or an exception.
    Answer([](platform::PermissionListener& l) { l.requestPermissionNeedExplain(0, Camera); });
    Answer([](platform::PermissionListener& l) { l.requestPermissionNeedExplain(4, Camera); });
    EXPECT_TRUE(explained.empty());
}

TEST_F(RequestPermissionServiceTest, ACancelEndsTheNativeSideButTheRequestStaysUntilDisposed) {
    Launch();
    Answer([](platform::PermissionListener& l) { l.requestPermissionNeedExplain(1, Camera); });
    explainCancel();
    EXPECT_EQ(native.Calls("finish"), 1);
    // Cancelling has told the native part to finish, but the request is still held, so a new
    // launch is refused until Dispose().
    EXPECT_THROW(Launch(), Tessera::PermissionException);
    RequestPermissionService::Dispose();
    RequestPermissionService::Dispose();
    // The cancel made the first call and the first Dispose() the second. The repeated Dispose()
    // finds no request and adds none.
    EXPECT_EQ(native.Calls("finish"), 2);
    EXPECT_NO_THROW(Launch());
}

TEST_F(RequestPermissionServiceTest, AnswersAfterTheFlowEndedReachNobody) {
    Launch();
    // Fetched before the flow ends, as a native thread may still hold its listener when the
    // application disposes.
    auto listener = native.GivenPermissionListener();
    RequestPermissionService::Dispose();
    native.RunOnNativeThread([&] { listener->requestPermissionGranted(); });
    runtime.Step();
    // The late answer is discarded even after a frame has run, so a disposed flow can't call back
    // into the application.
    EXPECT_EQ(granted, 0);
}

}  // namespace
