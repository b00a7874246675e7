/*
 * Checks the Android back end of the web view, both alone and behind the WebView facade. Calls go
 * down from the facade through WebViewAndroid to a fake native part, whose log the tests compare
 * as text. Reports come back up by object name and method name, wait until the next runtime step
 * and then raise the facade's events. Config, the back-end factory and the input dispatcher are
 * static, so the fixture sets them up and resets them for each test.
 */
#include "sdk/core/WebViewAndroid.h"

#include "NativeFixture.h"
#include "platform/NativeError.h"
#include "engine/Object.h"
#include "platform/FakeWebView.h"
#include "sdk/core/Config.h"
#include "sdk/core/ConfigAndroid.h"
#include "sdk/core/IWebViewMessageReceiver.h"
#include "sdk/core/MessageEventArgs.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebView.h"
#include "sdk/core/WebViewAndroidInputDispatcher.h"
#include "sdk/storage/ArgumentException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tessera::Web;

struct WebViewAndroidTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        WebViewAndroidInputDispatcher::Reset();
        Config::Reset();
        // Set after Reset(), which would otherwise undo it. The user agent and plugin script
        // expected below are read from this configuration.
        Config::SetPlatformConfig(&ConfigAndroid::Instance());
        WebView::SetBackEndFactory([] { return std::make_unique<WebViewAndroid>(); });
    }
    void TearDown() override {
        // The native web views must go before the fake native part that made them.
        for (engine::Object* object : runtime.runtime.Roots())
            if (object->GetComponent<WebView>()) runtime.runtime.DestroyImmediate(*object);
        WebView::SetBackEndFactory(nullptr);
        Config::Reset();
        WebViewAndroidInputDispatcher::Reset();
        NativeFixture::TearDown();
    }

    WebView& AddFacade(const char* name = "WebPopup") { return runtime.Create(name).AddComponent<WebView>(); }

    /// The call log as "method arg1|arg2", without the platform queries the user agent asks.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const platform::NativeCall& call : native.CallLog()) {
            // Skips platform queries by prefix, so a native method whose name starts with "get"
            // cannot be checked through this list.
            if (call.method.starts_with("get")) continue;
            std::string text = call.method;
            for (std::size_t i = 0; i < call.arguments.size(); ++i) text += (i ? "|" : " ") + call.arguments[i];
            calls.push_back(text);
        }
        return calls;
    }
};

TEST_F(WebViewAndroidTest, EachFacadeOperationIsOneCallOnTheNativeWebView) {
    // Allows the address before it is loaded.
    Config::AddAllowingUrl("https://api.example/");
    WebView& view = AddFacade();
    view.Initialize();
    view.SetVisible(true);
    view.SetScaleToFit(true);
    view.SetMargins(10, 20, 30, 40);
    view.SetDefaultHeaders({{"X-OS-TYPE", "2"}});
    // Cuts off the calls made by the setup above, leaving one line per operation plus the two that
    // LoadUrl() adds in front.
    native.ClearCallLog();
    view.LoadUrl("https://api.example/shop");
    view.GoBack();
    view.GoForward();
    view.Reload();
    view.EvaluateJs("f()");
    view.ClearCache();
    EXPECT_FALSE(view.CanGoBack());
    // The fake now answers true, which shows that CanGoForward() asks the native side instead of
    // keeping its own value.
    native.answers.canGoForward = true;
    EXPECT_TRUE(view.CanGoForward());
    view.Dispose();

    const std::vector<std::string> calls = Calls();
    // Two preparing calls and nine operations. ASSERT guards the indexing and the iterator
    // arithmetic that follow.
    ASSERT_EQ(calls.size(), 11u);
    // Loading first sends the user agent and the plugin script, so both are in place when the page
    // starts. They are compared apart from the rest because their text comes from Config.
    EXPECT_EQ(calls[0], "setUserAgent " + Config::DefaultUserAgent() + "|/com.orvik.quillhaven");
    EXPECT_EQ(calls[1], "setPluginScript " + Config::DefaultPluginScript() + "|plugin://comorvikquillhaven/");
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
              (std::vector<std::string>{"loadUrl https://api.example/shop", "goBack", "goForward", "reload",
                                        "evaluateJs f()", "ClearCache", "canGoBack", "canGoForward", "destroy"}));
}

TEST_F(WebViewAndroidTest, InitializeNamesTheReceiverAndLeavesTheMarginsAtTheFullScreen) {
    WebView& view = AddFacade();
    view.Initialize();
    // Without arguments the facade is its own receiver, so the native side gets its object's name,
    // and the second argument defaults to false.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CreateWebViewAdapter", "initialize WebPopup|false",
                                                 "setMargins 0|0|0|0"}));
    WebView& cached = AddFacade("Cached");
    native.ClearCallLog();
    cached.Initialize(cached, true);
    // The receiver's name and the flag are passed on as given; the native side later uses that
    // name to address its reports.
    EXPECT_EQ(native.LastArguments("initialize"), (std::vector<std::string>{"Cached", "true"}));
}

TEST_F(WebViewAndroidTest, VisibilityAndScalingAreAnsweredFromTheLastWrite) {
    WebViewAndroid webView;
    EXPECT_FALSE(webView.Visible());
    webView.SetVisible(true);
    webView.SetScaleToFit(true);
    webView.Dispose();
    native.ClearCallLog();
    // After Dispose() the setter still updates the remembered value but makes no native call.
    webView.SetVisible(false);
    EXPECT_FALSE(webView.Visible());
    EXPECT_TRUE(webView.ScaleToFit());
    // With the native view gone the answer is false, again without a call.
    EXPECT_FALSE(webView.CanGoBack());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(WebViewAndroidTest, SetDefaultHeadersHandsTheDictionaryOverAsAMap) {
    WebViewAndroid webView;
    webView.SetDefaultHeaders({{"X-OS-TYPE", "2"}, {"Accept-Language", "ja"}});
    // The entries arrive sorted by key, not in the order given: "Accept-Language" comes before
    // "X-OS-TYPE". The call also works before Initialize().
    EXPECT_EQ(native.LastArguments("setDefaultHeaders"), std::vector<std::string>{"Accept-Language=ja,X-OS-TYPE=2"});
}

// Implements the receiver interface without being an engine component. It does report a name, so
// the refusal below cannot come from a missing one.
struct PlainReceiver final : IWebViewMessageReceiver {
    std::string ReceiverName() const override { return "Nowhere"; }
    void HandleStartLoad(const std::string&) override {}
    void HandleSuccessLoad(const std::string&) override {}
    void HandleFailureLoad(const std::string&) override {}
    void HandleReceiveMessage(const std::string&) override {}
};

TEST_F(WebViewAndroidTest, AReceiverThatIsNoComponentIsRefusedBeforeAnyNativeCall) {
    WebViewAndroid webView;
    PlainReceiver receiver;
    // Emptied after construction, so anything logged later would come from Initialize() itself.
    native.ClearCallLog();
    EXPECT_THROW(webView.Initialize(receiver), Tessera::ArgumentException);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(WebViewAndroidTest, AFailingNativeCallReachesTheCaller) {
    WebViewAndroid webView;
    native.FailCalls("loadUrl", "java.lang.IllegalStateException");
    // The failure scripted for "loadUrl" surfaces as a NativeError; it is neither swallowed nor
    // turned into a failure event.
    EXPECT_THROW(webView.LoadUrl("https://api.example/"), platform::NativeError);
}

TEST_F(WebViewAndroidTest, NativeReportsReachTheFacadeByItsObjectName) {
    Config::AddAllowingUrl("https://api.example/");
    WebView& view = AddFacade();
    view.Initialize();
    // Outlives the step below, which matters because the handlers capture it by reference.
    std::vector<std::string> seen;
    view.OnStartLoad().Add([&](WebView&, const WebEventArgs& e) { seen.push_back("start " + e.Url()); });
    view.OnSuccessLoad().Add([&](WebView&, const WebEventArgs& e) { seen.push_back("success " + e.Url()); });
    view.OnFailureLoad().Add([&](WebView&, const WebEventArgs& e) { seen.push_back("failure " + e.Url()); });
    view.OnReceiveMessage().Add([&](WebView&, const MessageEventArgs& e) { seen.push_back("message " + e.Message()); });
    // The first argument must match the object name from AddFacade() and the second names the
    // handler method.
    native.SendFromNativeThread("WebPopup", "HandleStartLoad", "https://api.example/a");
    native.SendFromNativeThread("WebPopup", "HandleSuccessLoad", "https://api.example/a");
    native.SendFromNativeThread("WebPopup", "HandleReceiveMessage", "close");
    native.SendFromNativeThread("WebPopup", "HandleFailureLoad", "https://api.example/b");
    // Reports from the native thread are queued, so no handler has run yet; the step delivers them
    // in the order they were sent.
    EXPECT_TRUE(seen.empty());
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"start https://api.example/a", "success https://api.example/a",
                                              "message close", "failure https://api.example/b"}));
}

TEST_F(WebViewAndroidTest, DestroyingTheFacadeDestroysTheNativeViewOnce) {
    WebView& view = AddFacade();
    view.Initialize();
    view.Dispose();
    // The engine object outlives Dispose(), so it can still be reached here. Destroying it must
    // not send a second "destroy" for the view that is already gone.
    runtime.runtime.DestroyImmediate(view.GetObject());
    EXPECT_EQ(native.Calls("destroy"), 1);
    EXPECT_TRUE(native.WebViews().empty());
}

}  // namespace
