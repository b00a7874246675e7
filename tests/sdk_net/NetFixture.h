#pragma once
// The frame-stepped runtime, a recorded SDK log and a clean HTTP layer for each test.

#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPService.h"
#include "sdk_core/LogRecorder.h"
#include "support/TestRuntime.h"

#include <chrono>
#include <functional>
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


    testing_support::TestRuntime runtime;
};

}  // namespace sdk_net_test
