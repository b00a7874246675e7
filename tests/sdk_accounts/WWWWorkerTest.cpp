/*
 * Drives WWWWorker through whole requests without a network. Make builds a request whose handlers
 * file the outcome in answers, Connect hands it to the worker, and FakeTransport records the
 * resulting engine request in sent. A test then sets fields on the newest FakeWww through Last and
 * steps the runtime, so that the worker polls them and answers, retries or times out. The
 * transport and the network Config are process-wide, so the fixture sets them before each test and
 * puts them back afterwards.
 */
#include "sdk/accounts/WWWWorker.h"

#include "sdk/accounts/WWWForm.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk_core/LogRecorder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

using namespace Tessera::Network;

/// An engine request the test finishes by hand.
struct FakeWww final : EngineWebRequest {
    bool done = false;
    std::string error;
    // No value means that the content cannot be read, and Text throws. This differs from an empty
    // text, which is a valid answer. The headers below follow the same rule.
    std::optional<std::string> text;
    std::optional<HeaderTable> headers;
    float upload = 0, download = 0;

    bool IsDone() const override { return done; }
    /// Nothing finishes a fake while the worker waits: a wait for one not done lasts to its end.
    bool WaitDone(std::chrono::steady_clock::time_point until) const override {
        if (done) return true;
        std::mutex unused;
        std::unique_lock lock(unused);
        // The predicate is constantly false, so a spurious wake-up goes back to waiting and the
        // deadline alone ends the call. A deadline already past returns at once.
        std::condition_variable().wait_until(lock, until, [] { return false; });
        return false;
    }
    std::string Error() const override { return error; }
    float UploadProgress() const override { return upload; }
    float DownloadProgress() const override { return download; }
    std::string Text() const override {
        if (!text) throw std::runtime_error("text not readable");
        return *text;
    }
    std::vector<std::uint8_t> Bytes() const override { return {text->begin(), text->end()}; }
    std::shared_ptr<engine::Texture> Texture() const override { return nullptr; }
    std::shared_ptr<engine::Bundle> AssetBundle() const override { return nullptr; }
    HeaderTable ResponseHeaders() const override {
        if (!headers) throw std::runtime_error("headers not readable");
        return *headers;
    }
};

// One record per engine request, so a retry adds another. The number of entries is therefore the
// number of attempts.
struct Sent {
    std::string kind, url;
    std::string body;
    HeaderTable headers;
    std::int32_t version = 0;
    // Borrowed: the pointer returned by Track owns the object, so this one is good only until its
    // receiver lets go. Set the fields before the step that ends the attempt.
    FakeWww* www = nullptr;
};

struct FakeTransport final : EngineWebTransport {
    std::vector<Sent> sent;
    /// Requests made from now on are done with this text at once.
    std::optional<std::string> readyText;
    // Keeps a plain pointer in the record and gives ownership to the caller. Without readyText the
    // fake starts unfinished and unreadable, and the test completes it later; with it, the fake is
    // done from the start.
    std::unique_ptr<EngineWebRequest> Track(Sent entry) {
        auto www = std::make_unique<FakeWww>();
        www->done = readyText.has_value() || www->done;
        www->text = readyText;
        entry.www = www.get();
        sent.push_back(std::move(entry));
        return www;
    }
    std::unique_ptr<EngineWebRequest> Get(const std::string& url, const HeaderTable& headers) override {
        return Track({"GET", url, {}, headers});
    }
    std::unique_ptr<EngineWebRequest> Post(const std::string& url, const std::vector<std::uint8_t>& body,
                                           const HeaderTable& headers) override {
        return Track({"POST", url, std::string(body.begin(), body.end()), headers});
    }
    // This call takes no headers, so the record's stay empty. The last argument is not recorded,
    // so tests cannot check it through sent.
    std::unique_ptr<EngineWebRequest> LoadFromCacheOrDownload(const std::string& url, std::int32_t version,
                                                              std::uint32_t) override {
        return Track({"BUNDLE", url, {}, {}, version});
    }
};

// Stores copies, because the handlers receive references. Keeping the two lists apart shows which
// handler ran, and Count shows whether one ran at all or ran more than once.
struct Answers {
    std::vector<HTTPResponse> responses, errors;
    std::size_t Count() const { return responses.size() + errors.size(); }
};

struct WWWWorkerTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        Tessera::Network::Config::FillDefault();
        WWWCreator::UseTransport(&transport);
        worker.Initialize();
    }
    void TearDown() override {
        // The creator was given a pointer to a member of this fixture, so it has to be cleared
        // before the fixture is destroyed.
        WWWCreator::UseTransport(nullptr);
        Tessera::Network::Config::FillDefault();
        RecordedLog::TearDown();
    }
    // The handlers capture the fixture, so a request made here must not be answered after its test
    // has ended.
    std::shared_ptr<HTTPRequest> Make(HTTPMethod method = HTTPMethod::Post, HTTPRequestType type = HTTPRequestType::Text) {
        auto request = std::make_shared<HTTPRequest>("http://127.0.0.1:9/api/user/data", method, type);
        request->SetResponseHandler([this](HTTPRequest&, const HTTPResponse& r) { answers.responses.push_back(r); });
        request->SetErrorHandler([this](HTTPRequest&, const HTTPResponse& r) { answers.errors.push_back(r); });
        return request;
    }
    // Needs at least one sent request. After a retry it gives the new attempt's fake, not the one
    // set up earlier.
    FakeWww& Last() { return *transport.sent.back().www; }
    std::vector<std::string> Logged(Tessera::LogLevel level) const { return recorder->Messages(level); }

    // Must stay above worker: members are initialised in the order they are declared, and worker
    // refers to a component created in this runtime.
    testing_support::TestRuntime runtime;
    FakeTransport transport;
    WWWWorker& worker = runtime.Create("WWWWorker").AddComponent<WWWWorker>();
    Answers answers;
};

// A retry count of 2 allows two attempts after the first, so three attempts of 1 second each end
// near 3 seconds. The loop stops at the first answer, which keeps the clock reading meaningful,
// and the cap of 200 frames prevents an endless run. The number in the log counts the retries
// already used, so it starts at 0.
TEST_F(WWWWorkerTest, ARequestThatTimesOutThreeTimesFailsOnceWithRequestTimeout) {
    auto request = Make();
    request->SetTimeout(1.0f);
    request->SetRetryCount(2);
    worker.Connect(request);
    for (int frame = 0; frame < 200 && answers.Count() == 0; ++frame) runtime.Step();
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_TRUE(answers.responses.empty());
    EXPECT_EQ(answers.errors[0].Status(), HTTPStatus::RequestTimeout);
    EXPECT_EQ(answers.errors[0].ErrorText(), "");
    EXPECT_EQ(transport.sent.size(), 3u);
    EXPECT_NEAR(runtime.runtime.RealtimeSinceStartup(), 3.0, 0.2);
    EXPECT_EQ(Logged(Tessera::LogLevel::Warn),
              (std::vector<std::string>{"Request timeout...Retrying(0/2)", "Request timeout...Retrying(1/2)"}));
    EXPECT_FALSE(worker.IsConnected());
}

TEST_F(WWWWorkerTest, ATextAnswerReachesTheResponseHandlerWithItsHeadersAndStatus) {
    worker.Connect(Make());
    runtime.Step();
    Last().done = true;
    Last().text = "{\"r\":0}";
    // The status is taken from the text of the status line, here 201 for Created. The signature
    // header is looked up in lower case below, which shows that names match whatever their case.
    Last().headers = HeaderTable{{"STATUS", "HTTP/1.1 201 Created"}, {"X-Signature", "abc"}};
    runtime.Step();
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].Text(), "{\"r\":0}");
    EXPECT_EQ(answers.responses[0].Status(), HTTPStatus::Created);
    EXPECT_EQ(answers.responses[0].GetHeader("x-signature"), "abc");
    EXPECT_FALSE(worker.IsConnected());
}

// With both status lines present the one under NULL wins, giving 404 and not 200.
TEST_F(WWWWorkerTest, AStatusLineUnderNullGivesTheResponseItsStatus) {
    HeaderTable headers{{"STATUS", "HTTP/1.1 200 OK"}, {"NULL", "HTTP/1.1 404 Not Found"}};
    EXPECT_EQ(WWWWorker::CreateResponse(headers, "").Status(), HTTPStatus::NotFound);
}

TEST_F(WWWWorkerTest, AContentThatCannotBeReadRunsIntoTheTimeout) {
    auto request = Make();
    request->SetTimeout(0.5f);
    worker.Connect(request);
    // Being done is not enough to end a request. Reading the text throws, and the worker goes on
    // waiting until the 0.5 seconds are over; the 40 frames have to cover more than that.
    Last().done = true;  // done, no error, but no readable text
    for (int frame = 0; frame < 40; ++frame) runtime.Step();
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(answers.errors[0].Status(), HTTPStatus::RequestTimeout);
}

TEST_F(WWWWorkerTest, AnErrorIsRetriedAndThenAnsweredFromTheHeaderTable) {
    auto request = Make();
    request->SetRetryCount(1);
    worker.Connect(request);
    Last().error = "500 Internal Server Error";
    runtime.Step();
    // The failed attempt is replaced within the same step. From here on Last names a new fake with
    // default fields, so the error has to be set again.
    ASSERT_EQ(transport.sent.size(), 2u);
    Last().error = "500 Internal Server Error";
    // The first attempt had no headers. The final answer takes its status from the table of the
    // last attempt.
    Last().headers = HeaderTable{{"STATUS", "HTTP/1.1 500 Internal Server Error"}};
    runtime.Step();
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(answers.errors[0].Status(), HTTPStatus::InternalServerError);
    EXPECT_EQ(answers.errors[0].ErrorText(), "500 Internal Server Error");
    EXPECT_EQ(Logged(Tessera::LogLevel::Warn), std::vector<std::string>{"500 Internal Server Error...Retrying(0/1)"});
    EXPECT_EQ(Logged(Tessera::LogLevel::Error).front(), "WWW.error: 500 Internal Server Error");
}

// Reading the headers throws here because none were set. The worker then falls back to BadRequest
// and still passes the engine's error text on.
TEST_F(WWWWorkerTest, AnErrorWithoutHeadersIsABadRequestCarryingTheText) {
    worker.Connect(Make());
    Last().error = "Cannot resolve destination host";
    runtime.Step();
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(answers.errors[0].Status(), HTTPStatus::BadRequest);
    EXPECT_EQ(answers.errors[0].ErrorText(), "Cannot resolve destination host");
}

TEST_F(WWWWorkerTest, ReportsTheMeanOfUploadAndDownloadProgress) {
    auto request = Make();
    std::vector<float> progress;
    request->SetProgressHandler([&](HTTPRequest&, float p) { progress.push_back(p); });
    // An interval of 0 lets a single step produce a report. The expected value is (1.0 + 0.5) / 2
    // = 0.75.
    request->SetProgressInterval(0.0f);
    worker.Connect(request);
    Last().upload = 1.0f;
    Last().download = 0.5f;
    runtime.Step();
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 0.75f);
}

// A disconnect counts as neither success nor failure, so no handler runs and a warning is the only
// trace checked. Code that waits for a handler gets no signal in this case. The step gives the
// worker a frame to act on the order before it is used again.
TEST_F(WWWWorkerTest, ADisconnectEndsTheRequestWithoutAHandlerAndFreesTheWorker) {
    worker.Connect(Make());
    worker.Disconnect();
    runtime.Step();
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_FALSE(worker.IsConnected());
    EXPECT_EQ(Logged(Tessera::LogLevel::Warn), std::vector<std::string>{"Disconnect order was confirmed."});
    worker.Connect(Make());
    EXPECT_TRUE(worker.IsConnected());
}

// The second request is refused through the error log, and the transfer count stays at 1, so the
// one already running is not replaced.
TEST_F(WWWWorkerTest, ConnectWhileBusyIsRefused) {
    worker.Connect(Make());
    worker.Connect(Make());
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(Logged(Tessera::LogLevel::Error), std::vector<std::string>{WWWWorker::UnderConnectionError});
}

TEST_F(WWWWorkerTest, AStubbedRequestIsAnsweredInTheNextFrameWithoutTransfer) {
    Tessera::Network::Config::SetStubRequestProviderFunc([](HTTPRequest&) { return StubRequestResult::Success("canned"); });
    auto request = Make();
    request->SetStub(true);
    worker.Connect(request);
    // Nothing may be answered inside Connect, so a stubbed request keeps the timing of an ordinary
    // one and the caller can finish its own setup first.
    EXPECT_EQ(answers.Count(), 0u);
    runtime.Step();
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].Text(), "canned");
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(WWWWorkerTest, ASyncRequestIsAnsweredInsideConnect) {
    // Has to be set before Connect, which blocks for a sync request and leaves the test no chance
    // to finish the fake by hand.
    transport.readyText = "at once";
    auto request = Make();
    request->SetSync(true);
    worker.Connect(request);
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].Text(), "at once");
    EXPECT_FALSE(worker.IsConnected());
}

TEST_F(WWWWorkerTest, ASyncRequestWhoseContentNeverBecomesReadableEndsAtItsTimeout) {
    auto request = Make();
    request->SetSync(true);
    // This wait runs on the steady clock inside Connect and not on stepped frames, so the timeout
    // is kept short to keep the test quick.
    request->SetTimeout(0.05f);
    worker.Connect(request);
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(answers.errors[0].Status(), HTTPStatus::RequestTimeout);
}

// A missing transport is reported through the error handler like any other failure, so callers
// need no separate check before Connect.
TEST_F(WWWWorkerTest, WithoutATransportTheRequestFailsAtOnce) {
    WWWCreator::UseTransport(nullptr);
    worker.Connect(Make());
    runtime.Step();
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(answers.errors[0].ErrorText(), WWWCreator::NoTransportError);
}

struct BuildCase {
    const char* name;
    HTTPMethod method;
    HTTPRequestType type;
    const char* contentType;  // nullptr: none set
    bool field;
    const char* rawBody;  // nullptr: none
    // The label FakeTransport gives the call it received, not the request's HTTP method: a Put
    // shows up as POST and a bundle as BUNDLE.
    const char* kind;
    const char* body;
};

class WWWCreatorBuild : public WWWWorkerTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(WWWCreatorBuild, SendsWhatTheRequestDescribes) {
    const BuildCase& c = GetParam();
    auto request = Make(c.method, c.type);
    if (c.contentType) request->SetHeader("Content-Type", c.contentType);
    // Adds two fields with the same name, one for "a b" and one for "c&d". Each value is
    // percent-encoded on its own, giving name=a%20b&name=c%26d, so the ampersand inside a value
    // cannot be taken for a separator.
    if (c.field) request->AddBody("name", "a b", {"c&d"});
    if (c.rawBody) request->SetRawBody(std::string_view(c.rawBody));
    worker.Connect(request);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0].kind, c.kind);
    EXPECT_EQ(transport.sent[0].body, c.body);
}

// The request type outweighs the method: Binary goes out as GET although Post was asked for, and
// AssetBundle goes through the cache. For text posts the content type decides the body: JSON sends
// the raw body and leaves the fields out, while a form without fields sends dummy=dummy. A GET
// leaves its fields out too.
INSTANTIATE_TEST_SUITE_P(
    Requests, WWWCreatorBuild,
    testing::Values(
        BuildCase{"FormWithoutFields", HTTPMethod::Post, HTTPRequestType::Text, nullptr, false, nullptr, "POST", "dummy=dummy"},
        BuildCase{"FormFields", HTTPMethod::Post, HTTPRequestType::Text, nullptr, true, nullptr, "POST", "name=a%20b&name=c%26d"},
        BuildCase{"JsonRawBody", HTTPMethod::Post, HTTPRequestType::Text, "application/json;charset=utf-8", true, "{\"a\":1}",
                  "POST", "{\"a\":1}"},
        BuildCase{"JsonWithoutBody", HTTPMethod::Post, HTTPRequestType::Text, "application/json;charset=utf-8", false, nullptr,
                  "POST", ""},
        BuildCase{"PutIsPosted", HTTPMethod::Put, HTTPRequestType::Text, nullptr, false, nullptr, "POST", "dummy=dummy"},
        BuildCase{"TextGet", HTTPMethod::Get, HTTPRequestType::Text, nullptr, true, nullptr, "GET", ""},
        BuildCase{"BinaryGet", HTTPMethod::Post, HTTPRequestType::Binary, nullptr, false, nullptr, "GET", ""},
        BuildCase{"Bundle", HTTPMethod::Get, HTTPRequestType::AssetBundle, nullptr, false, nullptr, "BUNDLE", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The message does not stop the request: the PutIsPosted case above shows that it still goes out
// as a POST.
TEST_F(WWWWorkerTest, APutLogsThatTheMethodIsNotSupported) {
    worker.Connect(Make(HTTPMethod::Put));
    EXPECT_EQ(Logged(Tessera::LogLevel::Error), std::vector<std::string>{"HTTP method 'Put' was not supported."});
}

TEST_F(WWWWorkerTest, ABundleGoesThroughTheCacheByUrlAndVersion) {
    auto request = Make(HTTPMethod::Get, HTTPRequestType::AssetBundle);
    request->SetBundleVersion(7);
    worker.Connect(request);
    EXPECT_EQ(transport.sent[0].url, request->Uri());
    EXPECT_EQ(transport.sent[0].version, 7);
}

// Names are matched without regard to case, so "content-type" replaces the form's "Content-Type"
// instead of joining it. The result has two entries; a case-sensitive merge would leave three,
// with two competing content types.
TEST_F(WWWWorkerTest, RequestHeadersReplaceTheFormsOwnContentType) {
    WWWForm form;
    const HeaderTable merged = WWWCreator::MergeHeaders(&form, HeaderTable{{"content-type", "text/plain"}, {"X-A", "1"}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged.at("Content-Type"), "text/plain");
    EXPECT_EQ(merged.at("X-A"), "1");
}

}  // namespace
