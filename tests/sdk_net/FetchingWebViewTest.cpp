// The desktop web view back-end that fetches pages: a 2xx answer is a loaded page and anything else a
// failed load, reported in a later frame on the main thread, with the view's default headers and the
// HTTP layer's TLS settings; a replaced or disposed load reports nothing more.
#include "sdk/net/FetchingWebView.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "TestCertificates.h"
#include "engine/Object.h"
#include "sdk/core/Config.h"
#include "sdk/core/IWebViewMessageReceiver.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebView.h"
#include "sdk/net/Config.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Web::FetchingWebView;
using Reports = std::vector<std::string>;

// Writes each callback as one string into a single list, so a test can compare the whole sequence
// and notice a report that is missing, doubled or out of order.
class ReportingReceiver final : public Tessera::Web::IWebViewMessageReceiver {
public:
    std::string ReceiverName() const override { return "Page"; }
    void HandleStartLoad(const std::string& url) override { reports.push_back("start " + url); }
    void HandleSuccessLoad(const std::string& url) override { reports.push_back("success " + url); }
    void HandleFailureLoad(const std::string& url) override { reports.push_back("failure " + url); }
    void HandleReceiveMessage(const std::string& parameters) override { reports.push_back("message " + parameters); }
    Reports reports;
};

// Runs a view against a loopback server whose routes cover the kinds of answer a load can get. The
// handlers run on the server's threads, so what they share with the test is guarded by the mutex
// or the gate; the receiver's reports are filled on the main thread and need no lock.
class FetchingWebViewTest : public sdk_net_test::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        Tessera::MainThreadDispatcher::Initialize();
        auto& http = server.Http();
        http.Get("/page", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex);
                osTypes.push_back(request.get_header_value("X-OS-TYPE"));
            }
            response.set_content("<html>page</html>", "text/html");
        });
        // A success without a body, which shows that the status decides and not the content.
        http.Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("none", "text/plain");
        });
        http.Get("/refused", [](const httplib::Request&, httplib::Response& response) { response.status = 400; });
        http.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        // Holds its answer until the gate opens, so that a test can replace or dispose a load that
        // is still under way.
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("late", "text/html");
        });
        server.Start();
        view.Initialize(receiver);
    }
    void TearDown() override {
        // Opened first, because a handler still waiting in /slow would keep the server from
        // stopping.
        gate.Open();
        view.Dispose();
        NetFixture::TearDown();
    }

    /// Steps until a load has ended (a report besides the starts).
    bool StepUntilEnded(std::size_t ends = 1) {
        // Counts the ends since the test began, not since the last call: after a first load has
        // ended, waiting for a second one takes ends = 2.
        return StepUntil([&] {
            std::size_t count = 0;
            for (const std::string& report : receiver.reports)
                if (!report.starts_with("start ")) ++count;
            return count >= ends;
        });
    }

    // What the server's handlers touch goes after the server has stopped.
    sdk_net_test::Gate gate;
    std::mutex mutex;
    std::vector<std::string> osTypes;
    sdk_net_test::LoopbackServer server;
    ReportingReceiver receiver;
    // Declared after the receiver it reports to, so it is destroyed before it.
    FetchingWebView view;
};

struct FetchCase {
    const char* name;
    const char* path;
    bool loaded;
    // GoogleTest finds this by argument lookup and prints the case name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }
};

class FetchingWebViewAnswers : public FetchingWebViewTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(FetchingWebViewAnswers, ReportA2xxAnswerAsLoadedAndAnythingElseAsFailed) {
    const std::string url = server.Url(GetParam().path);
    view.LoadUrl(url);
    // No frame has run yet: the start is reported inside LoadUrl, while the end needs a step.
    EXPECT_EQ(receiver.reports, Reports{"start " + url}) << "the end comes later";
    ASSERT_TRUE(StepUntilEnded());
    // Comparing the full list also proves that there was just one end.
    EXPECT_EQ(receiver.reports, (Reports{"start " + url, (GetParam().loaded ? "success " : "failure ") + url}));
}

INSTANTIATE_TEST_SUITE_P(Statuses, FetchingWebViewAnswers,
                         testing::Values(FetchCase{"Ok", "/page", true}, FetchCase{"NoContent", "/empty", true},
                                         FetchCase{"NotFound", "/missing", false},
                                         FetchCase{"BadRequest", "/refused", false},
                                         FetchCase{"Unavailable", "/broken", false}),
                         [](const testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

// No HTTP status exists in this case; the failed connection has to end the load in the same way as
// an error status.
TEST_F(FetchingWebViewTest, NoServerIsAFailedLoad) {
    const std::string url = "http://127.0.0.1:" + std::to_string(sdk_net_test::RefusingPort()) + "/page";
    view.LoadUrl(url);
    ASSERT_TRUE(StepUntilEnded());
    EXPECT_EQ(receiver.reports.back(), "failure " + url);
}

// Even an address that can't be requested gets its start report, and the failure comes with a
// later frame like that of a real load. Both reports carry the text as it was given.
TEST_F(FetchingWebViewTest, AnAddressThatIsNoUrlFailsInALaterFrame) {
    view.LoadUrl("not an address");
    EXPECT_EQ(receiver.reports, Reports{"start not an address"});
    // A fixed number of frames sets a limit: the failure has to arrive within two steps.
    runtime.Step(2);
    EXPECT_EQ(receiver.reports, (Reports{"start not an address", "failure not an address"}));
}

// The headers are set once, and both the first load and the reload must carry them. The server's
// own record is checked, not the view's.
TEST_F(FetchingWebViewTest, SendsTheDefaultHeadersWithEveryLoad) {
    view.SetDefaultHeaders({{"X-OS-TYPE", "2"}});
    view.LoadUrl(server.Url("/page"));
    ASSERT_TRUE(StepUntilEnded());
    view.Reload();
    // The first load's end is still in the list, so the reload is done at the second one.
    ASSERT_TRUE(StepUntilEnded(2));
    // The handlers append to osTypes on the server's threads, so reading it takes the same lock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(osTypes, (std::vector<std::string>{"2", "2"}));
}

TEST_F(FetchingWebViewTest, ALoadReplacedByAnotherReportsOnlyTheLaterOne) {
    const std::string slow = server.Url("/slow"), page = server.Url("/page");
    view.LoadUrl(slow);
    view.LoadUrl(page);
    ASSERT_TRUE(StepUntilEnded());
    // The first load's answer is released only after the second has ended, and 30 frames give it
    // time to arrive. Neither a success nor a failure may then be reported for the slow address.
    gate.Open();
    runtime.Step(30);
    EXPECT_EQ(receiver.reports, (Reports{"start " + slow, "start " + page, "success " + page}));
}

TEST_F(FetchingWebViewTest, ADisposedViewHearsNothingMoreAndLoadsNothing) {
    const std::string slow = server.Url("/slow");
    view.LoadUrl(slow);
    // Waits until the handler is at the gate, so that Dispose meets a request the server has
    // already received and not one that has yet to leave.
    ASSERT_TRUE(StepUntil([&] { return gate.Waiting() == 1; }));
    view.Dispose();
    gate.Open();
    runtime.Step(30);
    // After Dispose a load is ignored altogether: not even its start is reported.
    view.LoadUrl(server.Url("/page"));
    runtime.Step(2);
    EXPECT_EQ(receiver.reports, Reports{"start " + slow});
}

// Visible starts out false. The two setters only have to be readable again, as there is no window
// here to show an effect.
TEST_F(FetchingWebViewTest, KeepsNoHistoryAndRemembersWhatItWasTold) {
    EXPECT_FALSE(view.CanGoBack());
    EXPECT_FALSE(view.CanGoForward());
    EXPECT_FALSE(view.Visible());
    view.SetVisible(true);
    view.SetScaleToFit(true);
    EXPECT_TRUE(view.Visible());
    EXPECT_TRUE(view.ScaleToFit());
}

// The parameter tells whether the certificate's authority is made known to the HTTP layer before
// the load.
class FetchingWebViewTls : public FetchingWebViewTest, public testing::WithParamInterface<bool> {};

TEST_P(FetchingWebViewTls, TrustsTheAuthoritiesOfTheHttpLayer) {
    // The certificate is made for both the host name and the loopback address, so an unknown
    // authority is the one reason left for the load to fail.
    const sdk_net_test::TestCertificates certificates({"localhost"}, {"127.0.0.1"});
    sdk_net_test::LoopbackServer tls(certificates.certificateFile, certificates.keyFile);
    tls.Http().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>secure</html>", "text/html");
    });
    tls.Start();
    // Set on the network settings and not on the view, which shows that the view takes its trusted
    // authorities from there.
    if (GetParam()) Tessera::Network::Config::SetExtraCaFile(certificates.caFile);
    const std::string url = tls.Url("/page");
    view.LoadUrl(url);
    ASSERT_TRUE(StepUntilEnded());
    EXPECT_EQ(receiver.reports.back(), (GetParam() ? "success " : "failure ") + url);
}

INSTANTIATE_TEST_SUITE_P(Authorities, FetchingWebViewTls, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithTheExtraAuthority" : "WithoutIt";
                         });

// Runs the back-end through the component, from the factory to the event. The server's root is put
// on the allowed list before the page below it is loaded.
TEST_F(FetchingWebViewTest, BehindTheWebViewComponentAnAllowedPageRaisesItsLoadEvent) {
    Tessera::Web::WebView::SetBackEndFactory([] { return std::make_unique<FetchingWebView>(); });
    Tessera::Web::Config::Reset();
    Tessera::Web::Config::AddAllowingUrl(server.Url("/"));
    auto& component = runtime.Create("Page").AddComponent<Tessera::Web::WebView>();
    component.Initialize();
    Reports events;
    component.OnSuccessLoad().Add([&](Tessera::Web::WebView&, const Tessera::Web::WebEventArgs& args) {
        events.push_back("success " + args.Url());
    });
    component.LoadUrl(server.Url("/page"));
    // An EXPECT and not an ASSERT: an ASSERT would leave the function on failure and skip the
    // clean-up at the end.
    EXPECT_TRUE(StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, Reports{"success " + server.Url("/page")});
    // The event handler refers to the local events list, so the component is disposed while that
    // list still exists.
    component.Dispose();
    // The factory and the allowed addresses are static, so they are put back for the tests that
    // follow.
    Tessera::Web::WebView::SetBackEndFactory(nullptr);
    Tessera::Web::Config::Reset();
}

}  // namespace
