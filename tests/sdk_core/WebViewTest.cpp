/*
 * Drives the WebView facade over a recording back end and a recording platform config, and
 * compares the calls that reach them. A view is added, initialised and then loaded; the calls
 * tried before Initialize must reach neither recorder. Config and the back end factory are static
 * state, so the fixture installs both in SetUp and clears them in TearDown. Page events are raised
 * by calling the facade's Handle methods directly, as no real browser runs here.
 */
#include "sdk/core/WebView.h"

#include "NativeFixture.h"
#include "RecordingWebView.h"
#include "engine/Object.h"
#include "sdk/core/Config.h"
#include "sdk/core/IWebConfig.h"
#include "sdk/core/MessageEventArgs.h"
#include "sdk/core/NotImplementedException.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebViewStub.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Web;

// Turns the calls that the tests compare into one line of text each and ignores the rest. The
// script's own text is left out, so expectations name just the scheme it was registered with.
struct RecordingConfig final : IWebConfig {
    std::vector<std::string> calls;
    void SetUserAgent(const std::string& ua, const std::string& prefix) override { calls.push_back("ua " + ua + " | " + prefix); }
    void SetPluginScript(const std::string&, const std::string& scheme) override { calls.push_back("script " + scheme); }
    void AddAllowingUrl(const std::string& url) override { calls.push_back("allow " + url); }
    void SetCookie(const std::string&, const std::string&, const std::string&) override {}
    void SetCookie(const std::string&, const std::string&, const std::string&, int64_t) override {}
    void EnableDebugging() override {}
    void EnableWkwebview() override {}
};

struct WebViewTest : sdk_core_test::NativeFixture {
    // Must stay declared before calls: members are initialised in order of declaration, and calls
    // binds to the vector this points to.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& calls = *log;
    RecordingConfig config;

    void SetUp() override {
        NativeFixture::SetUp();
        Config::Reset();
        // Config gets the address of a fixture member, so TearDown has to reset it before the
        // fixture goes away.
        Config::SetPlatformConfig(&config);
        WebView::SetBackEndFactory([this] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
    }
    void TearDown() override {
        WebView::SetBackEndFactory(nullptr);
        Config::Reset();
        NativeFixture::TearDown();
    }
    WebView& Add() { return runtime.Create("WebPopup").AddComponent<WebView>(); }
};

TEST_F(WebViewTest, CallsBeforeInitializeAreNoOpsAndQueriesReadFalse) {
    WebView& view = Add();
    view.SetVisible(true);
    view.LoadUrl("https://api.example/notice");
    view.SetMargins(1, 2, 3, 4);
    EXPECT_FALSE(view.Visible());
    EXPECT_FALSE(view.CanGoBack());
    EXPECT_FALSE(view.CanGoForward());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(config.calls.empty());
}

TEST_F(WebViewTest, OverABackEndWithoutHistoryTheHistoryQueriesReadFalse) {
    // The stub throws NotImplementedException from both history queries, so the false answers
    // below come from the facade and not from the back end.
    WebView::SetBackEndFactory([] { return std::make_unique<WebViewStub>(); });
    WebView& view = Add();
    view.Initialize();
    view.SetVisible(true);
    EXPECT_TRUE(view.Visible());
    EXPECT_FALSE(view.CanGoBack());
    EXPECT_FALSE(view.CanGoForward());
}

TEST_F(WebViewTest, TheHistoryQueriesAskTheBackEnd) {
    WebView& view = Add();
    view.Initialize();
    EXPECT_TRUE(view.CanGoBack());
    EXPECT_TRUE(view.CanGoForward());
}

TEST_F(WebViewTest, InitializeReportsToItselfAndResetsTheMarginsToTheFullScreen) {
    WebView& view = Add();
    view.Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "margins 0 0 0 0"}));
    EXPECT_EQ(view.ReceiverName(), "WebPopup");
    std::vector<std::string> urls;
    view.OnSuccessLoad().Add([&](WebView& sender, const WebEventArgs& e) { EXPECT_EQ(&sender, &view); urls.push_back(e.Url()); });
    view.HandleSuccessLoad("https://api.example/a");
    EXPECT_EQ(urls, std::vector<std::string>{"https://api.example/a"});
}

TEST_F(WebViewTest, TheBootstrapRunsOnceAtTheFirstLoadOfAnyFacade) {
    Config::AddAllowingUrl("https://api.example/");
    WebView& first = Add();
    first.Initialize();
    first.LoadUrl("https://api.example/a");
    WebView& second = runtime.Create("Other").AddComponent<WebView>();
    second.Initialize();
    second.LoadUrl("https://api.example/b");
    // The allowed address is passed on as it is added, before any load. The first load then adds
    // the user agent and the script; the second view's load adds nothing, which is why the list
    // ends after three entries.
    EXPECT_EQ(config.calls, (std::vector<std::string>{
        "allow https://api.example/",
        "ua " + Config::DefaultUserAgent() + " | /com.orvik.quillhaven",
        "script plugin://comorvikquillhaven/"}));
    EXPECT_TRUE(Config::DefaultUserAgent().starts_with("/com.orvik.quillhaven/v:1.0.0/u:"));
}

TEST_F(WebViewTest, AUserAgentSetBeforeTheFirstLoadKeepsTheDefaultOut) {
    Config::SetUserAgent("mine", "/mine");
    Config::AddAllowingUrl("https://api.example/");
    WebView& view = Add();
    view.Initialize();
    view.LoadUrl("https://api.example/a");
    EXPECT_EQ(config.calls, (std::vector<std::string>{"ua mine | /mine", "allow https://api.example/",
                                                      "script plugin://comorvikquillhaven/"}));
}

struct AllowCase {
    const char* url;
    bool allowed;
};

class WebViewAllowTest : public WebViewTest, public testing::WithParamInterface<AllowCase> {};

TEST_P(WebViewAllowTest, OnlyPagesBelowAnAllowedOriginLoadAndSendMessagesAndARefusedOneFailsToLoad) {
    Config::AddAllowingUrl("https://api.example/", {"https://help.example"});
    WebView& view = Add();
    view.Initialize();
    std::vector<std::string> messages, failures;
    view.OnReceiveMessage().Add([&](WebView&, const MessageEventArgs& e) { messages.push_back(e.Message()); });
    view.OnFailureLoad().Add([&](WebView&, const WebEventArgs& e) { failures.push_back(e.Url()); });
    view.LoadUrl(GetParam().url);
    EXPECT_EQ(failures, GetParam().allowed ? std::vector<std::string>{} : std::vector<std::string>{GetParam().url})
        << "a popup that waits for the page learns at once that it will not come";
    // Tells the facade which page is current, since that decides whether the message on the next
    // line gets through. It comes after the failure check, so the failures compared above stem
    // from LoadUrl alone.
    view.HandleStartLoad(GetParam().url);
    view.HandleReceiveMessage("close");
    // For a refused address the last entry is still the margins reset from Initialize, so the
    // comparison gives false and matches allowed.
    EXPECT_EQ(calls.back() == std::string("load ") + GetParam().url, GetParam().allowed);
    EXPECT_EQ(messages.size(), GetParam().allowed ? 1u : 0u);
}

// The two hosts ending in evil.net begin with the full name of an allowed host, so a match has to
// end at the host's boundary and not merely share a prefix. The http case shows that the scheme
// counts too. The second origin is allowed without a trailing slash and must match both bare and
// with a path.
INSTANTIATE_TEST_SUITE_P(Pages, WebViewAllowTest, testing::Values(
    AllowCase{"https://api.example/notice?id=3", true},
    AllowCase{"https://help.example/faq", true},
    AllowCase{"https://help.example", true},
    AllowCase{"https://help.example.evil.net/", false},
    AllowCase{"https://api.example.evil.net/", false},
    AllowCase{"http://api.example/notice", false},
    AllowCase{"javascript:alert(1)", false}));

TEST_F(WebViewTest, DisposeTwiceAndDestroyAfterDisposeDisposeTheBackEndOnce) {
    WebView& view = Add();
    view.Initialize();
    view.Dispose();
    view.Dispose();
    runtime.runtime.DestroyImmediate(view.GetObject());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dispose"), 1);
}

TEST(WebViewStubTest, RemembersVisibilityAndHasNoHistory) {
    WebViewStub stub;
    stub.SetVisible(true);
    EXPECT_TRUE(stub.Visible());
    EXPECT_THROW(stub.CanGoBack(), Tessera::NotImplementedException);
    EXPECT_THROW(stub.CanGoForward(), Tessera::NotImplementedException);
}

}  // namespace
