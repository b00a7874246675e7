#include "platform/FakeNative.h"

#include "MessageLog.h"
#include "StoreAnswers.h"
#include "platform/FakeWebView.h"
#include "platform/NativeError.h"
#include "platform/PermissionListener.h"
#include "platform/StandInStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using platform::FakeNative;
using platform::NativeError;
using platform_tests::MessageLog;

// The native object is built from the runtime's message queue, so testRuntime has to be declared
// first; it is then also destroyed last.
struct FakeNativeTest : testing::Test {
    testing_support::TestRuntime testRuntime;
    FakeNative native{testRuntime.runtime.Messages()};
};

TEST_F(FakeNativeTest, AnswersWithTheCannedValuesAndCountsTheCalls) {
    // Canned values are read at the time of the call, so they can be changed after the object was
    // made.
    native.answers.diskFreeSpace = 2048;
    native.answers.timeZone = "Europe/Paris";
    EXPECT_EQ(native.getDiskFreeSpace(), 2048);
    EXPECT_EQ(native.getDiskFreeSpace(), 2048);
    EXPECT_EQ(native.getDeviceTimeZone(), "Europe/Paris");
    EXPECT_EQ(native.Calls("getDiskFreeSpace"), 2);
    EXPECT_EQ(native.Calls("getDeviceTimeZone"), 1);
    // A method that was never called counts as 0, so no entry has to exist beforehand.
    EXPECT_EQ(native.Calls("getOsVersion"), 0);
}

TEST_F(FakeNativeTest, LogsTheArgumentsAsText) {
    native.setLocalNotification(3000, "Quillhaven", "full", 641, "", {"page", "kind"}, {"ap", "1"});
    // Numbers are logged in decimal and a list becomes one entry joined by commas, so seven
    // arguments give seven texts whatever the lists hold.
    EXPECT_EQ(native.LastArguments("setLocalNotification"),
              (std::vector<std::string>{"3000", "Quillhaven", "full", "641", "", "page,kind", "ap,1"}));
    // A method without calls gives an empty list, not an error.
    EXPECT_TRUE(native.LastArguments("cancelLocalNotification").empty());
}

TEST_F(FakeNativeTest, FailsTheGivenNumberOfCallsThenAnswersAgain) {
    // The last argument limits how many calls fail: the first throws, the second answers normally.
    native.FailCalls("getPackageName", "class not found", 1);
    try {
        native.getPackageName();
        FAIL() << "no failure";
    } catch (const NativeError& error) {
        EXPECT_STREQ(error.what(), "class not found");
    }
    EXPECT_EQ(native.getPackageName(), "com.orvik.quillhaven");
    // The call that threw is counted as well, since it did reach the native side.
    EXPECT_EQ(native.Calls("getPackageName"), 2);
}

TEST_F(FakeNativeTest, FailsEveryCallUntilCleared) {
    // Without a number the failure lasts until it is cleared. It concerns the named method alone,
    // so getOsVersion still answers.
    native.FailCalls("validate", "no validator");
    EXPECT_THROW(native.validate({}, "host"), NativeError);
    EXPECT_THROW(native.validate({}, "host"), NativeError);
    EXPECT_NO_THROW(native.getOsVersion());
    native.ClearFailures();
    EXPECT_FALSE(native.validate({}, "host"));
}

TEST_F(FakeNativeTest, AMessageFromANativeThreadArrivesAtTheNextFrameOnTheMainThread) {
    auto& receiver = testRuntime.Create("NotificationReceiver").AddComponent<MessageLog>();
    receiver.Listen("OnReceiveNotification");

    // Although sent from another thread, the message is queued and handed over during Step, so
    // receivers need no locking of their own.
    native.SendFromNativeThread("NotificationReceiver", "OnReceiveNotification", R"({"id":1})");
    EXPECT_TRUE(receiver.messages.empty());

    testRuntime.Step();
    ASSERT_EQ(receiver.messages.size(), 1u);
    EXPECT_EQ(receiver.messages[0].argument, R"({"id":1})");
    EXPECT_EQ(receiver.messages[0].thread, std::this_thread::get_id());
}

// The fields are plain because the test reads them after the native thread has finished its work.
struct ThreadRecordingListener : platform::PermissionListener {
    void requestPermissionGranted() override { grantedOn = std::this_thread::get_id(); }
    void requestPermissionDenied() override {}
    void requestPermissionNeedExplain(std::int32_t k, const std::string& p) override {
        kind = k;
        permission = p;
    }
    std::thread::id grantedOn;
    std::int32_t kind = 0;
    std::string permission;
};

TEST_F(FakeNativeTest, CallsListenersOnAThreadOfItsOwn) {
    native.startRequestPermission("android.permission.CAMERA", std::make_shared<ThreadRecordingListener>());
    // The static cast relies on the listener just given being of this type; it is not checked at
    // run time.
    auto listener = std::static_pointer_cast<ThreadRecordingListener>(native.GivenPermissionListener());
    ASSERT_TRUE(listener);

    // Returns after the function has run to its end, so the captured listener can be read right
    // below.
    native.RunOnNativeThread([&] {
        listener->requestPermissionGranted();
        listener->requestPermissionNeedExplain(3, "android.permission.CAMERA");
    });
    EXPECT_NE(listener->grantedOn, std::this_thread::get_id());
    // A default thread id belongs to no thread. Without this check, a callback that never ran
    // would pass the line above.
    EXPECT_NE(listener->grantedOn, std::thread::id());
    EXPECT_EQ(listener->kind, 3);
}

TEST_F(FakeNativeTest, PassesOnWhatTheNativeThreadThrew) {
    // An exception leaving a thread would end the program, so it is caught there and thrown again
    // to the caller.
    EXPECT_THROW(native.RunOnNativeThread([] { throw NativeError("listener failed"); }), NativeError);
}

TEST_F(FakeNativeTest, WebViewsLogTheirCallsAndAnswerFromTheScript) {
    native.answers.canGoBack = true;
    auto adapter = native.CreateWebViewAdapter();
    ASSERT_EQ(native.WebViews().size(), 1u);
    // A borrowed pointer to the view behind adapter. It must not be used after the adapter is
    // reset below.
    auto* webView = native.WebViews()[0];

    adapter->initialize("WebView", true);
    adapter->setMargins(0, 10, 0, 20);
    adapter->setVisibility(true);
    adapter->loadUrl("https://example.com/");
    EXPECT_TRUE(adapter->canGoBack());
    EXPECT_EQ(webView->ReceiverName(), "WebView");
    EXPECT_EQ(webView->Url(), "https://example.com/");
    EXPECT_TRUE(webView->Visible());
    // Calls on the adapter land in the native object's log under the method's name, with true
    // written as a word.
    EXPECT_EQ(native.LastArguments("setMargins"), (std::vector<std::string>{"0", "10", "0", "20"}));
    EXPECT_EQ(native.LastArguments("initialize"), (std::vector<std::string>{"WebView", "true"}));

    // Destroying the adapter takes its view off the list, so WebViews holds those still alive.
    adapter.reset();
    EXPECT_TRUE(native.WebViews().empty());
}

TEST_F(FakeNativeTest, KeepsWhatTheGameSetsOnTheDevice) {
    native.SetClipboardText("87654321");
    native.SetSleepTimeout(FakeNative::NeverSleep);
    EXPECT_EQ(native.GetClipboardText(), "87654321");
    // Clipboard lets a test look at what the game copied, and it must agree with what the game
    // itself would read.
    EXPECT_EQ(native.Clipboard(), "87654321");
    EXPECT_EQ(native.GetSleepTimeout(), FakeNative::NeverSleep);
}

}  // namespace

namespace {

TEST_F(FakeNativeTest, LogsTheStoreCallsAndForwardsThemToTheStoreItIsGiven) {
    auto store = std::make_shared<platform::StandInStore>();
    auto listener = std::make_shared<platform_tests::StoreAnswers>();
    // No store is attached yet, so this purchase raises the call count but causes no answer and no
    // charge.
    native.purchase("gem_100", "alone");  // only logged
    native.UseStore(store);
    native.enableLogging(true);
    native.startSetup("licence", listener);
    native.purchase("gem_100", "payload-1");
    // Applies to the next purchase, so it has to come after gem_100 and before gem_500.
    store->ScriptNextPurchase(platform::StandInStore::PurchaseScript::Paused);
    native.purchase("gem_500", "payload-2");
    // True means that a paused purchase was waiting to be finished; it shows up below as
    // purchaseFailed 102.
    EXPECT_TRUE(native.ensureFinishPausedPurchase());
    native.consume("gem_100");
    native.dispose();
    // The store answers later than it is called, so the list is complete only after this wait.
    store->WaitForAnswers();
    EXPECT_EQ(listener->Callbacks(), (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded",
                                                               "purchaseFailed 102", "consumeSucceeded"}));
    EXPECT_EQ(native.Calls("purchase"), 3);
    EXPECT_EQ(native.LastArguments("purchase"), (std::vector<std::string>{"gem_500", "payload-2"}));
    EXPECT_EQ(native.GivenBillingListener(), listener);
    EXPECT_TRUE(store->LoggingEnabled());
    // Of three logged purchases one is charged: the first never reached the store and the paused
    // one failed.
    EXPECT_EQ(store->Charges(), 1);
}

}  // namespace
