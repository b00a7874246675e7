/*
 * Tests how connections are reused between HTTP requests, first on a pool object alone and then
 * through the HTTP service against loopback servers. The pool tests pass the time in as plain
 * numbers, so nothing waits. The service tests all use the one shared pool, which the fixture
 * empties before each of them, and they judge reuse by how many connections the server accepted.
 * The last group uses a server that drops its connection at a chosen request, to separate requests
 * that may go out on a new connection from those that may already have been acted on.
 */
#include "sdk/net/KeptAliveConnections.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "TestCertificates.h"
#include "sdk/net/Config.h"
#include "sdk/net/Get.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPService.h"
#include "sdk/net/HTTPStatus.h"
#include "sdk/net/Post.h"
#include "sdk/net/WebClientCustomized.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Network;

// The pool on its own, with a clock of the test's.
TEST(KeptAliveConnections, LendsAPointsHandlesBackOnlyWhenTheTransferKeptThem) {
    KeptAliveConnections pool;
    // The lease is a temporary that dies at the end of this statement without Keep, so its handles
    // must not turn up as idle.
    ASSERT_TRUE(pool.Take("http://a:80 "));
    EXPECT_EQ(pool.IdleCount(), 0u) << "a transfer that did not keep its connection closes it";
    void* first = nullptr;
    {
        auto lease = pool.Take("http://a:80 ");
        ASSERT_NE(lease.Multi(), nullptr);
        first = lease.Multi();
        lease.Keep();
    }
    EXPECT_EQ(pool.IdleCount(), 1u);
    {
        auto other = pool.Take("http://b:80 ");
        // The first handles are still idle in the pool here, so a new handle cannot have been
        // given their address. Comparing the pointers would prove nothing if they had been freed.
        EXPECT_NE(other.Multi(), first) << "another point gets handles of its own";
        auto same = pool.Take("http://a:80 ");
        EXPECT_EQ(same.Multi(), first) << "the point's kept handles, with their connection";
        EXPECT_EQ(pool.IdleCount(), 0u);
    }
}

TEST(KeptAliveConnections, ClosesHandlesIdleFor30SecondsByTheCallersClock) {
    KeptAliveConnections pool;
    pool.Take("http://a:80 ").Keep();
    // Keep is given no time, so the idle time starts at the first CloseIdle that sees the handles.
    // From 100, the call at 129.999 is 29.999 seconds later and keeps them; the call at 130
    // reaches exactly 30 and closes them.
    pool.CloseIdle(100);  // first seen idle at 100
    pool.CloseIdle(129.999);
    EXPECT_EQ(pool.IdleCount(), 1u);
    pool.CloseIdle(130);
    EXPECT_EQ(pool.IdleCount(), 0u);

    pool.Take("http://a:80 ").Keep();
    pool.CloseIdle(500);
    // A time earlier than the last look restarts the count at that time. From 3, the look at 32.5
    // is 29.5 seconds later and the one at 33 is 30. Counting on from 500 would keep the
    // connection until 530.
    pool.CloseIdle(3);  // another runtime's clock, started again
    pool.CloseIdle(32.5);
    EXPECT_EQ(pool.IdleCount(), 1u) << "counted from the first look on the new clock";
    pool.CloseIdle(33);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST(KeptAliveConnections, CloseAllAlsoClosesTheHandlesOfTransfersUnderWay) {
    KeptAliveConnections pool;
    pool.Take("http://a:80 ").Keep();
    {
        auto busy = pool.Take("http://b:80 ");
        // The idle handles of the first point go at once, while the leased ones stay usable until
        // their lease ends. The Keep that follows must then have no effect.
        pool.CloseAll();
        EXPECT_EQ(pool.IdleCount(), 0u);
        busy.Keep();
    }
    EXPECT_EQ(pool.IdleCount(), 0u) << "a connection opened before CloseAll does not come back";
    // Only leases taken before CloseAll are barred from coming back; the pool itself goes on
    // working.
    pool.Take("http://b:80 ").Keep();
    EXPECT_EQ(pool.IdleCount(), 1u);
    pool.CloseAll();
}

// Requests through the service against a server that counts its connections.
struct KeptAliveConnectionsTest : sdk_net_test::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        // The shared pool outlives each test, so a connection left by an earlier one would upset
        // the counts.
        KeptAliveConnections::Shared().CloseAll();
        // Only a test moves the clock: the frames stepped while an answer is on its way would otherwise
        // run it past the idle time of the connections these tests count.
        runtime.clock.SetFrameStep(0);
    }
    void TearDown() override {
        gate.Open();
        NetFixture::TearDown();
    }

    /// The server's answers; /slow waits for the gate.
    void Serve(sdk_net_test::LoopbackServer& server) {
        // The library's default of 5 requests a connection would close the busiest one.
        server.Http().set_keep_alive_max_count(100);
        server.Http().Post("/ok", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "application/octet-stream");
        });
        // Each waiting handler holds its connection open, which lets a test have several requests
        // in flight at a known moment.
        server.Http().Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("late", "application/octet-stream");
        });
        // Handlers are registered before this call because it starts the listening thread. It also
        // learns the port, so Url is of use only afterwards.
        server.Start();
    }

    // Returns without waiting for the answer. Either handler writes to status through a reference,
    // so the caller's variable must live as long as a handler can still run.
    std::shared_ptr<HTTPRequest> Send(const std::string& url, int& status) {
        auto request = std::make_shared<Post>(url);
        request->SetRawBody(std::string(10000, 'b'));
        const auto store = [&status](HTTPRequest&, const HTTPResponse& response) {
            status = static_cast<int>(response.Status());
        };
        request->SetResponseHandler(store);
        request->SetErrorHandler(store);
        request->Send();
        return request;
    }

    // A member, so that it outlives the server each test keeps as a local and whose handlers wait
    // on it. Once opened it stays open, and later /slow requests do not block.
    sdk_net_test::Gate gate;
};

struct SchemeCase {
    // Becomes part of the test's name, where the test library accepts only letters, digits and
    // underscores.
    const char* name;
    bool tls;
};

class KeptAliveSchemes : public KeptAliveConnectionsTest, public testing::WithParamInterface<SchemeCase> {};

// Each post is answered before the next is sent, so the single kept connection is free again every
// time. Four requests then make one connection, with one handshake over TLS and none over plain
// HTTP.
TEST_P(KeptAliveSchemes, RequestsOneAfterAnotherShareOneConnectionAndOneHandshake) {
    sdk_net_test::TestCertificates certificates({"localhost"}, {"127.0.0.1"});
    auto server = GetParam().tls ? std::make_unique<sdk_net_test::LoopbackServer>(certificates.certificateFile,
                                                                                    certificates.keyFile)
                                 : std::make_unique<sdk_net_test::LoopbackServer>();
    Config::SetExtraCaFile(certificates.caFile);
    Serve(*server);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(PostAndWait(server->Url("/ok"), std::string(5000, 'p')), 200) << i;
    EXPECT_EQ(server->Connections(), 1);
    EXPECT_EQ(server->Handshakes(), GetParam().tls ? 1 : 0);
    EXPECT_EQ(KeptAliveConnections::Shared().IdleCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Schemes, KeptAliveSchemes, testing::Values(SchemeCase{"Http", false}, SchemeCase{"Https", true}),
                         [](const testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST_F(KeptAliveConnectionsTest, RequestsInFlightTogetherOpenAConnectionEachThatLaterRequestsReuse) {
    sdk_net_test::LoopbackServer server;
    Serve(server);
    std::vector<int> statuses(3, 0);
    std::vector<std::shared_ptr<HTTPRequest>> held;
    // The references point into the vector, which has its full size from the start and must not
    // grow while handlers can still write to it.
    for (int& status : statuses) held.push_back(Send(server.Url("/slow"), status));
    // The gate is shut and its count never goes down, so 3 means that three handlers are blocked
    // at once, each on its own connection.
    ASSERT_TRUE(StepUntil([&] { return gate.Waiting() == 3; }));
    gate.Open();
    ASSERT_TRUE(StepUntil([&] { return statuses == std::vector<int>(3, 200); }));
    for (int i = 0; i < 6; ++i) ASSERT_EQ(PostAndWait(server.Url("/ok"), "again"), 200) << i;
    EXPECT_EQ(server.Connections(), 3) << "the workers take one another's connections";
    for (const auto& request : held) {
        request->SetResponseHandler({});
        request->SetErrorHandler({});
    }
}

TEST_F(KeptAliveConnectionsTest, TheServiceClosesAConnectionIdleFor30SecondsOfRealTime) {
    sdk_net_test::LoopbackServer server;
    Serve(server);
    ASSERT_EQ(PostAndWait(server.Url("/ok"), "first"), 200);
    // The idle time starts at this look. Without it, the step after the 29 seconds would be the
    // first look and the test would prove nothing about the limit. The clock moves only through
    // Advance.
    runtime.Step();  // the service sees it idle
    runtime.clock.Advance(29);
    runtime.Step();
    EXPECT_EQ(KeptAliveConnections::Shared().IdleCount(), 1u);
    ASSERT_EQ(PostAndWait(server.Url("/ok"), "within the idle time"), 200);
    EXPECT_EQ(server.Connections(), 1);

    // Again the connection is looked at before the clock jumps, this time by the full 30 seconds,
    // so the step after the jump closes it.
    runtime.Step();
    runtime.clock.Advance(30);
    runtime.Step();
    EXPECT_EQ(KeptAliveConnections::Shared().IdleCount(), 0u);
    ASSERT_EQ(PostAndWait(server.Url("/ok"), "after it"), 200);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(KeptAliveConnectionsTest, ACancelledTransferClosesItsConnection) {
    sdk_net_test::LoopbackServer server;
    Serve(server);
    int status = 0;
    auto request = Send(server.Url("/slow"), status);
    // Cancelling only once the handler waits makes sure the request is already at the server.
    ASSERT_TRUE(StepUntil([&] { return gate.Waiting() == 1; }));
    HTTPService::Instance().Cancel(request);
    runtime.Step(2);
    gate.Open();
    ASSERT_EQ(PostAndWait(server.Url("/ok"), "next"), 200);
    EXPECT_EQ(status, 0) << "a cancelled request gets no answer";
    // One connection for the cancelled request and one for the next. If the first were reused, its
    // late answer could be read as the answer to the next request.
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(KeptAliveConnectionsTest, AChangedCertificateCheckMeetsTheNextRequestOnANewConnection) {
    sdk_net_test::TestCertificates certificates({"localhost"}, {"127.0.0.1"});
    sdk_net_test::LoopbackServer server(certificates.certificateFile, certificates.keyFile);
    Config::SetExtraCaFile(certificates.caFile);
    Serve(server);
    ASSERT_EQ(PostAndWait(server.Url("/ok"), "trusted"), 200);
    ASSERT_EQ(KeptAliveConnections::Shared().IdleCount(), 1u);
    // A certificate is checked during the handshake, so a kept connection would carry requests
    // past the new callback. Setting the callback therefore has to empty the pool.
    WebClientCustomized::SetServerCertificateValidationCallback([](const ServerCertificateCheck&) { return false; });
    EXPECT_EQ(KeptAliveConnections::Shared().IdleCount(), 0u);
    EXPECT_EQ(PostAndWait(server.Url("/ok"), "refused"), static_cast<int>(HTTPStatus::BadRequest));
    // The server counts a connection when it accepts it, so the one whose handshake was refused
    // counts too.
    EXPECT_EQ(server.Connections(), 2);
}

// A request that reached the server may have been acted on: only the server's answer, or the
// player's retry, may send it again.
struct LostAnswerCase {
    const char* name;
    bool post;
};

class KeptAliveLostAnswers : public KeptAliveConnectionsTest, public testing::WithParamInterface<LostAnswerCase> {
protected:
    int SendAndWait(const std::string& url) {
        if (GetParam().post) return PostAndWait(url, "once");
        auto request = std::make_shared<Get>(url);
        int status = 0;
        const auto store = [&status](HTTPRequest&, const HTTPResponse& response) {
            status = static_cast<int>(response.Status());
        };
        request->SetResponseHandler(store);
        request->SetErrorHandler(store);
        request->Send();
        // Zero stands for no answer yet, and is also what the caller gets when 20 seconds pass
        // without one.
        StepUntil([&] { return status != 0; }, 20);
        return status;
    }
};

// The server answers request 1, then reads request 2 and closes. A silent resend would arrive as
// request 3 and be answered with 200, so both the error status and the count of 2 would give it
// away.
TEST_P(KeptAliveLostAnswers, ARequestReadByAServerThatThenClosedIsNotSentAgain) {
    sdk_net_test::KeepAliveServer server(sdk_net_test::KeepAliveServer::Close::AfterReading, 2);
    ASSERT_EQ(SendAndWait(server.Url("/first")), 200);
    EXPECT_EQ(SendAndWait(server.Url("/lost")), static_cast<int>(HTTPStatus::BadRequest))
        << "the error of a request without an answer";
    EXPECT_EQ(server.Requests(), 2) << "the lost request reached the server once";
    EXPECT_EQ(SendAndWait(server.Url("/next")), 200) << "the next request goes on a new connection";
    EXPECT_EQ(server.Requests(), 3);
}

TEST_P(KeptAliveLostAnswers, ARequestOnAConnectionTheServerClosedWhileIdleGoesOnANewOne) {
    sdk_net_test::KeepAliveServer server(sdk_net_test::KeepAliveServer::Close::AfterAnswering, 1);
    ASSERT_EQ(SendAndWait(server.Url("/first")), 200);
    // The second request must start after the server has closed, or it could still reach the old
    // connection.
    ASSERT_TRUE(StepUntil([&] { return server.Closed() == 1; }));
    ASSERT_EQ(KeptAliveConnections::Shared().IdleCount(), 1u) << "the closed connection is still kept";
    EXPECT_EQ(SendAndWait(server.Url("/second")), 200);
    // Unlike the lost request, the second one was never read on the old connection, so sending it
    // on a new one cannot make the server act twice.
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(server.Accepted(), 2);
}

// Both methods must behave alike: a Get is not sent again either, although repeating one is
// usually harmless.
INSTANTIATE_TEST_SUITE_P(Methods, KeptAliveLostAnswers,
                         testing::Values(LostAnswerCase{"Post", true}, LostAnswerCase{"Get", false}),
                         [](const testing::TestParamInfo<LostAnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
