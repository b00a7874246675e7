// 1000 small POSTs through the SDK's HTTP service to a loopback server, five workers at a time,
// with the frame loop stepped until every answer has arrived.

#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPService.h"
#include "sdk/net/Post.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <thread>

namespace {

// Times batches of POSTs against a server running on a thread of this same process. An iteration
// sends its whole batch first, then steps the runtime until the handlers have counted every
// request. The server is listening before the first request and stops only after the service and
// the dispatcher have been shut down.
constexpr int Posts = 1000;

void BM_ThousandSmallPosts(benchmark::State& state) {
    Tessera::Logger::SetLogLevel(Tessera::LogLevel::Error);
    httplib::Server server;
    server.Post("/api", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"r\":0}", "application/octet-stream");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server stops, so it gets its own thread; binding
    // beforehand makes the port known for the URL.
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/api";

    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    std::int64_t failures = 0;
    for (auto _ : state) {
        int answered = 0;
        for (int i = 0; i < Posts; ++i) {
            auto request = std::make_shared<Tessera::Network::Post>(url);
            request->SetRawBody("{\"user\":12345,\"item\":678}");
            request->SetResponseHandler([&](auto&, const auto&) { ++answered; });
            // A failure also counts as answered, or one failed post would keep the loop below
            // waiting forever.
            request->SetErrorHandler([&](auto&, const auto&) { ++answered; ++failures; });
            request->Send();
        }
        while (answered < Posts) {
            runtime.Step();
            std::this_thread::yield();
        }
    }
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["posts_per_s"] = benchmark::Counter(static_cast<double>(Posts) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    Tessera::Network::HTTPService::Clean();
    Tessera::MainThreadDispatcher::Reset();
    server.stop();
    // The join has to follow the stop that ends the listening call; destroying a thread that is
    // still joinable terminates the process.
    serving.join();
}

}  // namespace

BENCHMARK(BM_ThousandSmallPosts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
