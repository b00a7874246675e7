#pragma once
// A fixture with a frame-stepped runtime, the dispatcher on this thread, a fake native part
// installed and an empty application cache.

#include "LogRecorder.h"
#include "platform/FakeNative.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/ApplicationCache.h"
#include "support/TestRuntime.h"

#include <chrono>
#include <future>

namespace sdk_core_test {

struct NativeFixture : RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        Tessera::MainThreadDispatcher::Reset();
        Tessera::MainThreadDispatcher::Initialize();
        Tessera::ApplicationCache::Reset();
        Tessera::NativeBridge::Install(&native);
    }
    void TearDown() override {
        Tessera::NativeBridge::Install(nullptr);
        Tessera::ApplicationCache::Reset();
        Tessera::MainThreadDispatcher::Reset();
        RecordedLog::TearDown();
    }

    /// Steps frames until the worker's call has returned.
    template <class T>
    T StepUntil(std::future<T>& done) {
        while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) runtime.Step();
        return done.get();
    }

    testing_support::TestRuntime runtime;
    platform::FakeNative native{runtime.runtime.Messages()};
};

}  // namespace sdk_core_test
