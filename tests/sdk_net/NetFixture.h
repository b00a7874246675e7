#pragma once
// The frame-stepped runtime, a recorded SDK log and a clean HTTP layer for each test.

#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPService.h"
#include "sdk/net/Post.h"
#include "sdk_core/LogRecorder.h"
#include "support/TestRuntime.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace sdk_net_test {

struct NetFixture : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        Tessera::MainThreadDispatcher::Reset();
        Tessera::Network::Config::Clean();
    }
    void TearDown() override {
        Tessera::Network::Config::Clean();
        Tessera::MainThreadDispatcher::Reset();
        RecordedLog::TearDown();
    }

    /// Steps frames until the condition holds, for at most the given real seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10) {
        const auto cap = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > cap) return false;
            runtime.Step();
            std::this_thread::yield();
        }
        return true;
    }

    /// Posts body to url and steps frames until the answer arrives: its HTTP status, 0 when none came.
    int PostAndWait(const std::string& url, const std::string& body) {
        auto request = std::make_shared<Tessera::Network::Post>(url);
        request->SetRawBody(body);
        bool done = false;
        int status = 0;
        const auto store = [&](Tessera::Network::HTTPRequest&, const Tessera::Network::HTTPResponse& response) {
            status = static_cast<int>(response.Status());
            done = true;
        };
        request->SetResponseHandler(store);
        request->SetErrorHandler(store);
        request->Send();
        StepUntil([&] { return done; }, 20);
        request->SetResponseHandler({});
        request->SetErrorHandler({});
        return status;
    }

    testing_support::TestRuntime runtime;
};

}  // namespace sdk_net_test
