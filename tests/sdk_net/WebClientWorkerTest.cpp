/*
 * Sends whole requests through the HTTP service to loopback servers and checks what reaches the
 * request's handlers. Send attaches an Outcome to a request and starts it, and Answer steps the
 * runtime until that outcome holds a response or an error. The server's handlers run on other
 * threads, so they keep their records under a mutex or in atomics. The gate holds an answer back
 * for the timeout and cancel tests, while the raw servers send bytes that a well-behaved HTTP
 * server would not.
 */
#include "sdk/net/WebClientWorker.h"

#include "Compression.h"
#include "LoopbackServer.h"
#include "NetFixture.h"
#include "Outcome.h"
#include "engine/BuiltinResources.h"
#include "sdk/net/Config.h"
#include "sdk/net/DefaultStubRequestProvider.h"
#include "sdk/net/Get.h"
#include "sdk/net/Post.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using namespace Tessera::Network;
using sdk_net_test::Outcome;

struct WebClientWorkerTest : sdk_net_test::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        auto& http = server.Http();
        http.Post("/ok", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The record is finished before the answer is filled in, so a test that has its
                // answer reads the complete request.
                std::lock_guard lock(recordMutex);
                received = request.body;
                receivedHeaders = request.headers;
            }
            // The name is in lower case because a test asks for it in capitals.
            response.set_header("x-signature", "sig");
            response.set_content("{}", "application/octet-stream");
        });
        http.Get("/ok", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(recordMutex);
                ++gets;
                receivedHeaders = request.headers;
            }
            response.set_content("{}", "application/octet-stream");
        });
        http.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("{\"r\":500}", "application/octet-stream");
        });
        http.Get("/missing.bin", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "application/octet-stream");
        });
        http.Get("/file.bin", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100000, 'f'), "application/octet-stream");
        });
        http.Get("/gzip", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(sdk_net_test::Compress("gzip body", true), "application/octet-stream");
        });
        http.Get("/deflate", [](const httplib::Request&, httplib::Response& response) {
            // The deflate content coding means the zlib format rather than a bare deflate stream,
            // so this body is compressed in another form than the gzip one.
            response.set_header("Content-Encoding", "deflate");
            response.set_content(sdk_net_test::Compress("zlib body", false), "application/octet-stream");
        });
        http.Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("late", "application/octet-stream");
        });
        // The compressed body is far shorter than its text, so a limit on the declared length lets
        // it pass and the limit has to act while decoding.
        http.Get("/gzip-large", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(sdk_net_test::Compress(std::string(100000, 'z'), true), "application/octet-stream");
        });
        http.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& response) {
            // The target is a real listener, so a client that followed the redirect would show up
            // in its count of accepted connections.
            response.set_redirect("ftp://127.0.0.1:" + std::to_string(ftp.Port()) + "/file");
        });
        // A body that never ends, a byte at a time; the stream ends only when the client goes away.
        http.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            // Counts the streams begun, which lets a test wait until its transfer is really under
            // way.
            streams.fetch_add(1);
            response.set_chunked_content_provider(
                "application/octet-stream",
                [](std::size_t, httplib::DataSink& sink) {
                    std::this_thread::yield();
                    // The write reports false once the connection is gone, and that ends the
                    // stream.
                    return sink.write("x", 1);
                },
                [this](bool ended) {
                    // httplib passes false when the body was broken off. This body has no regular
                    // end, so each stream the client leaves is counted here.
                    if (!ended) dropped.fetch_add(1);
                });
        });
        server.Start();
        // The process id keeps test runs that overlap apart. The directory is only cleared and not
        // created, because the download tests need it to be absent.
        directory = std::filesystem::temp_directory_path() / ("sdk_net_worker_" + std::to_string(getpid()));
        std::filesystem::remove_all(directory);
    }
    void TearDown() override {
        // The gate opens first, so that no /slow handler is still waiting in it when the server is
        // stopped.
        gate.Open();
        NetFixture::TearDown();
        // The counters and records are declared after the server and so destroyed before it; the
        // server has to stop here, while the handlers can still use them.
        server.Stop();
        std::filesystem::remove_all(directory);
    }

    // Attaches the outcome before the request starts, so that no answer can come too early to be
    // recorded. The request comes back with its own type, which lets a test go on using it, for
    // instance to cancel it.
    template <class Request>
    std::shared_ptr<Request> Send(std::shared_ptr<Request> request, Outcome& outcome) {
        outcome.Watch(*request);
        request->Send();
        return request;
    }
    // True says only that something was recorded; the test still has to tell a response from an
    // error.
    bool Answer(Outcome& outcome) { return StepUntil([&] { return outcome.Answered(); }); }

    sdk_net_test::Gate gate;
    // Serves as the target of /to-ftp, where the test expects no connection at all.
    sdk_net_test::RawServer ftp{"220 ready\r\n", false};
    sdk_net_test::LoopbackServer server;
    std::atomic<int> streams{0};
    std::atomic<int> dropped{0};
    // Written on the server's threads; the test reads them through the accessors below.
    std::mutex recordMutex;
    std::string received;
    httplib::Headers receivedHeaders;
    int gets = 0;
    // The accessors return copies made under the lock, so a test can examine them while server
    // threads go on writing.
    std::string Received() { std::lock_guard lock(recordMutex); return received; }
    httplib::Headers ReceivedHeaders() { std::lock_guard lock(recordMutex); return receivedHeaders; }
    int Gets() { std::lock_guard lock(recordMutex); return gets; }
    std::filesystem::path directory;
};

TEST_F(WebClientWorkerTest, AnswersA200WithTheBodyAndTheHeadersInAnyLetterCase) {
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/ok"));
    request->SetRawBody("{\"a\":1}");
    // The worker sets this header itself: the server receives "gzip, deflate" and not the value
    // given here.
    request->SetHeader("Accept-Encoding", "identity");
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.errors, 0);
    const HTTPResponse& response = *outcome.response;
    EXPECT_EQ(response.Status(), HTTPStatus::OK);
    EXPECT_EQ(response.Text(), "{}");
    // A successful answer keeps its whole status line as an extra header entry under StatusKey.
    EXPECT_EQ(response.GetHeader(HTTPResponse::StatusKey), "HTTP/1.1 200 OK");
    EXPECT_EQ(response.GetHeader("X-SIGNATURE"), "sig");
    EXPECT_EQ(Received(), "{\"a\":1}");
    EXPECT_STREQ(httplib::detail::get_header_value(ReceivedHeaders(), "Accept-Encoding", 0, ""), "gzip, deflate");
    // A raw body goes out without a content type, unlike form fields, which bring their own.
    EXPECT_FALSE(ReceivedHeaders().count("Content-Type"));
}

TEST_F(WebClientWorkerTest, Keeps500BodiesForTheErrorHandler) {
    Outcome outcome;
    Send(std::make_shared<Post>(server.Url("/fail")), outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.errors, 1);
    const HTTPResponse& response = *outcome.response;
    EXPECT_EQ(response.Status(), HTTPStatus::InternalServerError);
    EXPECT_EQ(response.Text(), "{\"r\":500}");
    EXPECT_TRUE(response.HasErrorText());
    // The status line entry of a successful answer is absent here, although the headers sent by
    // the server are kept.
    EXPECT_FALSE(response.HeaderContains(HTTPResponse::StatusKey));
    EXPECT_TRUE(response.HeaderContains("Content-Length"));
    EXPECT_TRUE(response.Exception());
}

TEST_F(WebClientWorkerTest, LeavesNoFileAfterA404Download) {
    Outcome outcome;
    auto request = std::make_shared<Get>(server.Url("/missing.bin"), HTTPRequestType::Download);
    request->SetFileName((directory / "sub" / "missing.bin").string());
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.response->Status(), HTTPStatus::NotFound);
    // The body of the error answer is kept in memory for the handler instead of being written to
    // the file.
    EXPECT_EQ(std::string(outcome.response->Bytes().begin(), outcome.response->Bytes().end()), "not here");
    EXPECT_FALSE(std::filesystem::exists(request->FileName()));
}

TEST_F(WebClientWorkerTest, DownloadsIntoANewDirectory) {
    Outcome outcome;
    auto request = std::make_shared<Get>(server.Url("/file.bin"), HTTPRequestType::Download);
    // Neither level of this path exists yet, so the download has to create both directories before
    // it can write.
    request->SetFileName((directory / "new" / "file.bin").string());
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.response->Status(), HTTPStatus::OK);
    // The body went to the file alone, so the response holds the status but neither text nor
    // bytes.
    EXPECT_TRUE(outcome.response->Text().empty());
    EXPECT_TRUE(outcome.response->Bytes().empty());
    EXPECT_EQ(std::filesystem::file_size(request->FileName()), 100000u);
}

// The text is the body before the server compressed it, which is what the response must hold after
// decoding.
struct DecodedCase {
    const char* path;
    const char* text;
};

class WebClientWorkerDecoding : public WebClientWorkerTest, public testing::WithParamInterface<DecodedCase> {};

TEST_P(WebClientWorkerDecoding, DecodesCompressedBodies) {
    Outcome outcome;
    Send(std::make_shared<Get>(server.Url(GetParam().path)), outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.response->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Encodings, WebClientWorkerDecoding,
                         testing::Values(DecodedCase{"/gzip", "gzip body"}, DecodedCase{"/deflate", "zlib body"}));

TEST_F(WebClientWorkerTest, SendsAGetAgainWithItsQueryOnce) {
    auto request = std::make_shared<Get>(server.Url("/ok?a=1"));
    for (int send = 0; send < 2; ++send) {
        // Each sending needs a fresh outcome, because one that is already answered would end the
        // wait at once.
        Outcome outcome;
        Send(request, outcome);
        ASSERT_TRUE(Answer(outcome));
    }
    EXPECT_EQ(Gets(), 2);
    // Sending must leave the address as it was; a query added to it on each sending would show
    // here as a changed address.
    EXPECT_EQ(request->Uri(), server.Url("/ok?a=1"));
}

// The name does more than label the case: Request chooses the request to build by it.
struct FailureCase {
    const char* name;
    HTTPStatus status;
    bool errorText;
};

class WebClientWorkerFailures : public WebClientWorkerTest, public testing::WithParamInterface<FailureCase> {
protected:
    // "Refused" goes to a port that takes no connection. The other case goes to /slow, whose gate
    // stays shut, so the head of the answer cannot arrive within 0.3 seconds.
    std::shared_ptr<Post> Request() {
        const std::string name = GetParam().name;
        if (name == "Refused") return std::make_shared<Post>("http://127.0.0.1:" + std::to_string(sdk_net_test::RefusingPort()) + "/");
        auto request = std::make_shared<Post>(server.Url("/slow"));
        request->SetTimeout(0.3f);
        return request;
    }
};

TEST_P(WebClientWorkerFailures, GiveTheClientSideStatus) {
    Outcome outcome;
    Send(Request(), outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.response->Status(), GetParam().status);
    EXPECT_EQ(outcome.response->HasErrorText(), GetParam().errorText);
    // No answer head was received in either case, so there are no headers, and the status is one
    // the client chose itself.
    EXPECT_TRUE(outcome.response->Headers().empty());
    EXPECT_TRUE(outcome.response->Exception());
}

// A refused connection is reported as BadRequest with an error text, a timeout as RequestTimeout
// without one. Code that reads these statuses cannot assume that a server sent them.
INSTANTIATE_TEST_SUITE_P(Transfers, WebClientWorkerFailures,
                         testing::Values(FailureCase{"Refused", HTTPStatus::BadRequest, true},
                                         FailureCase{"HeadTimeOut", HTTPStatus::RequestTimeout, false}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

struct RefusedAnswerCase {
    const char* name;
    const char* path;  ///< on the loopback server; "" for a file URL
    const char* errorText;  ///< part of the error text
};

class WebClientWorkerRefusals : public WebClientWorkerTest, public testing::WithParamInterface<RefusedAnswerCase> {};

TEST_P(WebClientWorkerRefusals, AnswerThroughTheErrorHandler) {
    // The cap has to be set before the request is sent. Both /file.bin and /gzip-large come to
    // 100000 bytes, a hundred times as much.
    Config::SetMaxResponseBytes(1000);
    std::string url = server.Url(GetParam().path);
    if (!*GetParam().path) {
        // The file is created with content, so a refusal is not due to a missing file. The
        // temporary stream closes at the end of its statement, before the request is sent.
        std::filesystem::create_directories(directory);
        std::ofstream(directory / "local.txt") << "local";
        url = "file://" + (directory / "local.txt").string();
    }
    Outcome outcome;
    Send(std::make_shared<Get>(url, HTTPRequestType::Binary), outcome);
    ASSERT_TRUE(Answer(outcome));
    EXPECT_EQ(outcome.responses, 0);
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_TRUE(outcome.response->Bytes().empty());
    EXPECT_NE(outcome.response->ErrorText().find(GetParam().errorText), std::string::npos) << outcome.response->ErrorText();
    EXPECT_EQ(ftp.Accepted(), 0) << "a redirect led to another scheme's server";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WebClientWorkerRefusals,
    testing::Values(RefusedAnswerCase{"FileUrl", "", "file"},
                    RefusedAnswerCase{"RedirectToAnotherScheme", "/to-ftp", "ftp"},
                    RefusedAnswerCase{"DeclaredLengthBeyondTheCap", "/file.bin", "larger than 1000 bytes"},
                    // A hundred bytes of gzip that decode to a hundred thousand.
                    RefusedAnswerCase{"DecodedBeyondTheCap", "/gzip-large", "larger than 1000 bytes"}),
    [](const testing::TestParamInfo<RefusedAnswerCase>& info) { return std::string(info.param.name); });

TEST_F(WebClientWorkerTest, WorkersDestroyedMidTransferCancelItAndCallNoHandler) {
    constexpr int Rounds = 20;
    for (int round = 1; round <= Rounds; ++round) {
        Outcome outcome;
        Send(std::make_shared<Get>(server.Url("/endless"), HTTPRequestType::Binary), outcome);
        // Each round opens one stream, so the count equals the round number once this round's
        // transfer has begun.
        ASSERT_TRUE(StepUntil([&] { return streams.load() == round; })) << "round " << round;
        HTTPService::Clean();
        // The server noticed that the client left. A transfer that went on in the background would
        // keep this count one behind the round.
        ASSERT_TRUE(StepUntil([&] { return dropped.load() == round; })) << "round " << round << ": still streaming";
        EXPECT_FALSE(outcome.Answered());
    }
}

TEST_F(WebClientWorkerTest, ReportsAKnownLengthBodyThatEndsEarlyAsAnError) {
    // The head promises 100 bytes and the body has the 9 of "only part".
    sdk_net_test::RawServer raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    Outcome outcome;
    Send(std::make_shared<Post>(raw.Url("/short")), outcome);
    ASSERT_TRUE(Answer(outcome));
    EXPECT_EQ(outcome.responses, 0);
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_TRUE(outcome.response->HasErrorText());
    // The part that did arrive is not handed out as text, so a handler cannot take it for a whole
    // answer.
    EXPECT_TRUE(outcome.response->Text().empty());
}

TEST_F(WebClientWorkerTest, RetriesFailedAttemptsWithTheirLogLines) {
    Outcome outcome;
    auto request = std::make_shared<Post>("http://127.0.0.1:" + std::to_string(sdk_net_test::RefusingPort()) + "/");
    request->SetRetryCount(2);
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    // Only the last failure reaches the error handler; the earlier ones show up in the log alone.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.responses, 0);
    int starts = 0;
    for (const auto& line : recorder->Messages(Tessera::LogLevel::Debug))
        if (line.starts_with("Start Request => ")) ++starts;
    // A retry count of 2 means two attempts after the first, three in all. The retry lines count
    // from 0, so they read 0/2 and 1/2.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Warn),
              (std::vector<std::string>{"Request Retrying(0/2)", "Request Retrying(1/2)"}));
}

TEST_F(WebClientWorkerTest, CancelDuringAWaitCallsNoHandler) {
    Outcome outcome;
    auto request = Send(std::make_shared<Post>(server.Url("/slow")), outcome);
    // The request has reached the server and is held there, so the cancel falls into the wait for
    // an answer.
    ASSERT_TRUE(StepUntil([&] { return gate.Waiting() == 1; }));
    request->Cancel();
    // A single step is enough for the cancellation to be noticed and logged.
    runtime.Step();
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Warn), (std::vector<std::string>{"Disconnect order was confirmed."}));
    // Lets the late answer go out. The second request then runs to its end, which gives a wrongly
    // kept handler the time to be called before the last check.
    gate.Open();
    Outcome next;
    Send(std::make_shared<Post>(server.Url("/ok")), next);
    ASSERT_TRUE(Answer(next));
    EXPECT_EQ(next.responses, 1);
    EXPECT_FALSE(outcome.Answered());
}

TEST_F(WebClientWorkerTest, ReportsUploadProgressFromZeroToOne) {
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/ok"));
    request->SetRawBody(std::string(50000, 'u'));
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(Received().size(), 50000u);
    // Progress is a fraction of one here, unlike the whole percentages in the events of
    // WebClientCustomized.
    for (const float value : outcome.progress) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST_F(WebClientWorkerTest, SendsFormFieldsWithTheFormContentType) {
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/ok"));
    request->AddBody("a", "1", {"2"});
    request->AddBody("b", "x y");
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    // Further values of a field repeat its key, so "a" with "1" and "2" becomes a=1&a=2. A space
    // is written as %20 and not as a plus sign.
    EXPECT_EQ(Received(), "a=1&a=2&b=x%20y");
    EXPECT_STREQ(httplib::detail::get_header_value(ReceivedHeaders(), "Content-Type", 0, ""),
                 "application/x-www-form-urlencoded");
}

TEST_F(WebClientWorkerTest, AnswersAStubbedRequestOneFrameLaterWithoutTheNetwork) {
    Config::SetStubRequestProviderFunc([](HTTPRequest&) { return StubRequestResult::Success("canned"); });
    Outcome outcome;
    // The port refuses connections, so a request that tried the network would end as an error and
    // not as the canned response.
    auto request = std::make_shared<Post>("http://127.0.0.1:" + std::to_string(sdk_net_test::RefusingPort()) + "/");
    request->SetStub(true);
    Send(request, outcome);
    // Even a stubbed answer is not given inside Send, so a caller can finish its own work before a
    // handler runs.
    EXPECT_FALSE(outcome.Answered());
    runtime.Step();
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.response->Text(), "canned");
}

TEST_F(WebClientWorkerTest, TheDefaultProviderAnswersAStubbedRequestFromItsCannedText) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Stub");
    // The provider derives the name from the path of the address: /user/login is answered from
    // Stub/UserLogin.txt.
    std::ofstream(folder.Path() / "Stub/UserLogin.txt") << "canned login";
    engine::BuiltinResources resources(folder.Path());
    DefaultStubRequestProvider::UseResources(&resources);
    Outcome outcome;
    auto request = std::make_shared<Post>("http://127.0.0.1:" + std::to_string(sdk_net_test::RefusingPort()) + "/user/login");
    request->SetStub(true);
    Send(request, outcome);
    runtime.Step();
    // The resources are a local object, so the provider has to let go of them before the function
    // ends. This comes before the assertion because a failing ASSERT returns at once.
    DefaultStubRequestProvider::UseResources(nullptr);
    ASSERT_EQ(outcome.responses, 1);
    EXPECT_EQ(outcome.response->Text(), "canned login");
}

TEST_F(WebClientWorkerTest, AnswersAnUnsupportedMethodThroughTheErrorHandler) {
    Outcome outcome;
    auto request = std::make_shared<HTTPRequest>(server.Url("/ok"), HTTPMethod::Head, HTTPRequestType::Text);
    Send(request, outcome);
    ASSERT_TRUE(Answer(outcome));
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.response->ErrorText(), "HTTP method 'Head' was not supported.");
    // A refused method must not block the service, so an ordinary request has to be answered after
    // it.
    Outcome next;
    Send(std::make_shared<Post>(server.Url("/ok")), next);
    EXPECT_TRUE(Answer(next));
}

}  // namespace
