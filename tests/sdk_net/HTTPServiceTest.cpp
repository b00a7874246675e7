/*
 * Checks how the service spreads requests over its two worker pools, queues the surplus, cancels
 * it and reports that it is busy. Requests go to a route that answers only once a gate opens, so a
 * test can look at the queue while the workers are occupied and then let them finish. Outcomes
 * count the answers, and the debug log shows which requests were started and in what order. The
 * service is a single shared instance that takes its pool sizes and worker factory from static
 * settings, so these are set before the instance is first used.
 */
#include "sdk/net/HTTPService.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "Outcome.h"
#include "engine/Object.h"
#include "sdk/core/Logger.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPWorker.h"
#include "sdk/net/Post.h"
#include "sdk/net/WebClientWorker.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace Tessera::Network;
using sdk_net_test::Outcome;

/// Takes a request and never answers it, so that the test sees which pool got it.
class HoldingWorker final : public HTTPWorker {
public:
    void Initialize() override {}

protected:
    const std::shared_ptr<Tessera::ILogger>& WorkerLogger() const override {
        static const std::shared_ptr<Tessera::ILogger> logger = Tessera::Logger::Get<HoldingWorker>();
        return logger;
    }
    void StartTransfer() override {}
    void ResetTransfer() override {}
};

struct HTTPServiceTest : sdk_net_test::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        // The digits in the path give each request its own address, by which the log tells them
        // apart.
        server.Http().Post(R"(/slow/(\d+))", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("done", "application/octet-stream");
        });
        server.Start();
    }
    // The gate opens first so that waiting handlers can return. The service is then dropped before
    // the worker factory is emptied, and both are static state that would otherwise reach the next
    // test.
    void TearDown() override {
        gate.Open();
        HTTPService::Clean();
        HTTPService::SetWwwWorkerFactory({});
        NetFixture::TearDown();
    }

    // Collects the addresses from the log in the order the requests were started. The prefix is 17
    // characters long, so the number passed to substr has to change along with its text.
    std::vector<std::string> StartedUris() const {
        std::vector<std::string> uris;
        for (const auto& line : recorder->Messages(Tessera::LogLevel::Debug))
            if (line.starts_with("Start Request => ")) uris.push_back(line.substr(17));
        return uris;
    }

    // Declared before the server, so it still exists while the server shuts down and its handlers
    // leave the gate.
    sdk_net_test::Gate gate;
    sdk_net_test::LoopbackServer server;
};

TEST_F(HTTPServiceTest, StartsSevenRequestsOverFiveWorkersInArrivalOrder) {
    // A list keeps its elements in place as it grows, so an outcome that a request already reports
    // to does not move, as it could in a vector.
    std::list<Outcome> outcomes;
    std::vector<std::string> uris;
    for (int i = 0; i < 7; ++i) {
        auto request = std::make_shared<Post>(server.Url("/slow/" + std::to_string(i)));
        uris.push_back(request->Uri());
        outcomes.emplace_back().Watch(*request);
        request->Send();
    }
    // The workers hold requests 0 to 4, so 7 - 5 = 2 are left in the queue.
    EXPECT_EQ(StartedUris(), std::vector<std::string>(uris.begin(), uris.begin() + 5));
    EXPECT_EQ(HTTPService::Instance().WebClientImpl().QueuedCount(), 2u);
    gate.Open();
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& outcome : outcomes)
            if (!outcome.Answered()) return false;
        return true;
    }));
    EXPECT_EQ(StartedUris(), uris);
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome.responses, 1);
}

// Six requests against five workers cover both states at once: five being served and one queued.
// Asking before the service exists must simply give false.
TEST_F(HTTPServiceTest, IsTransferringWhileARequestIsQueuedOrServedUntilTheLastIsAnswered) {
    EXPECT_FALSE(HTTPService::IsTransferring()) << "no service yet";
    HTTPService::Instance();
    EXPECT_FALSE(HTTPService::IsTransferring()) << "an idle service";
    std::list<Outcome> outcomes;
    for (int i = 0; i < 6; ++i) {
        auto request = std::make_shared<Post>(server.Url("/slow/" + std::to_string(i)));
        outcomes.emplace_back().Watch(*request);
        request->Send();
    }
    EXPECT_TRUE(HTTPService::IsTransferring());
    gate.Open();
    ASSERT_TRUE(StepUntil([&] { return !HTTPService::IsTransferring(); }));
    for (const auto& outcome : outcomes) EXPECT_TRUE(outcome.Answered()) << "none left when the service is idle";
}

TEST_F(HTTPServiceTest, SendsEveryTypeToTheEngineRequestPoolWhenNoTypeUsesTheWebClient) {
    HTTPService::SetWwwWorkerFactory([](engine::Object& host) -> HTTPWorker& { return host.AddComponent<HoldingWorker>(); });
    // An empty optional means that no request type uses the web client, so a text request goes to
    // the other pool.
    Config::SetHTTPRequestTypesUsingWebClient(std::nullopt);
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/slow/0"));
    outcome.Watch(*request);
    request->Send();
    const auto holding = HTTPService::Instance().GetObject().GetComponentsInChildren<HoldingWorker>(true);
    ASSERT_EQ(holding.size(), 5u);
    // The holding worker never answers, so the request can still be found on it.
    EXPECT_EQ(holding[0]->Request(), request) << "an engine-request worker took it";
    EXPECT_EQ(HTTPService::Instance().WebClientImpl().QueuedCount(), 0u);
    EXPECT_TRUE(StartedUris().empty()) << "no web-client worker started it";
}

// With no worker factory set, the engine-request pool is empty. The request is refused and not
// queued, and its error handler runs before Send returns, which is why no frame is stepped here.
TEST_F(HTTPServiceTest, ARequestOfAPoolWithoutWorkersFailsAtOnceThroughItsErrorHandler) {
    Config::SetHTTPRequestTypesUsingWebClient(std::nullopt);
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/slow/0"));
    outcome.Watch(*request);
    request->Send();
    EXPECT_EQ(outcome.errors, 1) << "inside Send";
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->Status(), HTTPStatus::ServiceUnavailable);
    EXPECT_EQ(outcome.response->ErrorText(), HTTPService::NoWorkerError);
    EXPECT_EQ(HTTPService::Instance().WwwImpl().QueuedCount(), 0u) << "nothing waits for a worker that never comes";
}

TEST_F(HTTPServiceTest, LogsAPoolSizeBelowOne) {
    Config::SetWebClientConnectionPoolSize(0);
    HTTPService::Instance();
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Error), (std::vector<std::string>{HTTPService::PoolSizeError}));
}

// Five requests are being served and one is queued when all are cancelled. Opening the gate
// afterwards releases the old answers, which must reach no outcome, while the later request shows
// that the workers can be used again.
TEST_F(HTTPServiceTest, CancelAllEmptiesTheQueuesAndLaterRequestsAreServed) {
    std::list<Outcome> outcomes;
    for (int i = 0; i < 6; ++i) {
        auto request = std::make_shared<Post>(server.Url("/slow/" + std::to_string(i)));
        outcomes.emplace_back().Watch(*request);
        request->Send();
    }
    HTTPService::Instance().CancelAll();
    EXPECT_EQ(HTTPService::Instance().WebClientImpl().QueuedCount(), 0u);
    runtime.Step();
    gate.Open();
    Outcome later;
    auto request = std::make_shared<Post>(server.Url("/slow/9"));
    later.Watch(*request);
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return later.Answered(); }));
    EXPECT_EQ(later.responses, 1);
    for (const auto& outcome : outcomes) EXPECT_FALSE(outcome.Answered());
}

// Without a worker factory the engine-request pool adds no children, so the five belong to the web
// client. The new size is set after Clean and before the next Instance call, which builds the
// pools anew.
TEST_F(HTTPServiceTest, CleanMakesAFreshServiceWithTheConfiguredPools) {
    EXPECT_EQ(HTTPService::Instance().GetObject().ChildCount(), 0u + 5u);
    HTTPService::Clean();
    Config::SetWebClientConnectionPoolSize(2);
    EXPECT_EQ(HTTPService::Instance().GetObject().ChildCount(), 2u);
}

}  // namespace
