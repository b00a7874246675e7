#include "sdk/core/DebugLogHandler.h"

#include "platform/FakeNative.h"
#include "sdk/core/Logger.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/InvalidOperationException.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Tessera::DebugLogHandler;
using Tessera::LoggerReport;
using Tessera::LogLevel;

struct DebugLogHandlerTest : testing::Test {
    void SetUp() override { Tessera::NativeBridge::Install(&native); }
    void TearDown() override {
        Tessera::NativeBridge::Install(nullptr);
        Tessera::Logger::Reset();
    }

    testing_support::TestRuntime runtime;
    platform::FakeNative native{runtime.runtime.Messages()};
    const LoggerReport report{LogLevel::Warn, "Tessera.Caller", "text"};
};

TEST_F(DebugLogHandlerTest, WritesTheReportLineUnderTheCallerNameInADevelopmentBuild) {
    DebugLogHandler(true).HandleLog(report);
    EXPECT_EQ(native.LastArguments("LogDebug"), (std::vector<std::string>{"Tessera.Caller", report.ToString()}));
}

TEST_F(DebugLogHandlerTest, WritesNothingInAReleaseBuild) {
    DebugLogHandler(false).HandleLog(report);
    EXPECT_EQ(native.Calls("LogDebug"), 0);
}

TEST_F(DebugLogHandlerTest, AFailingDeviceLogGoesNoFurther) {
    native.FailCalls("LogDebug", "no log");
    EXPECT_NO_THROW(DebugLogHandler(true).HandleLog(report));
}

TEST_F(DebugLogHandlerTest, TheBootstrapStepRegistersItInDevelopmentBuildsOnly) {
    Tessera::Logger::Reset();
    Tessera::Logger::Get("Boot")->Info("first line");
#ifdef NDEBUG
    EXPECT_EQ(native.Calls("LogDebug"), 0);
    EXPECT_EQ(Tessera::Logger::GetLogLevel(), LogLevel::Fatal);
#else
    EXPECT_EQ(native.Calls("LogDebug"), 1);
    EXPECT_EQ(Tessera::Logger::GetLogLevel(), LogLevel::All);
#endif
}

// A worker's line is followed, without any other synchronisation, by the removal and destruction of
// the native part it was written to. Only the bridge's lock orders the two, which ThreadSanitizer checks.
TEST_F(DebugLogHandlerTest, ANativePartRemovedAfterAWorkersLineIsDestroyedWithoutRacingIt) {
    auto shuttingDown = std::make_unique<platform::FakeNative>(runtime.runtime.Messages());
    Tessera::NativeBridge::Install(shuttingDown.get());
    std::atomic<bool> logged{false};
    std::thread worker([&] {
        DebugLogHandler(true).HandleLog(report);
        logged.store(true, std::memory_order_relaxed);
    });
    while (!logged.load(std::memory_order_relaxed)) std::this_thread::yield();
    Tessera::NativeBridge::Install(nullptr);
    shuttingDown.reset();
    worker.join();
}

TEST(NativeBridgeTest, UseReachesTheInstalledPartOnlyWhileOneIsInstalled) {
    testing_support::TestRuntime runtime;
    platform::FakeNative native{runtime.runtime.Messages()};
    Tessera::NativeBridge::Install(nullptr);
    EXPECT_FALSE(Tessera::NativeBridge::Use([](platform::Native&) { FAIL() << "no part is installed"; }));
    Tessera::NativeBridge::Install(&native);
    platform::Native* reached = nullptr;
    EXPECT_TRUE(Tessera::NativeBridge::Use([&](platform::Native& part) { reached = &part; }));
    EXPECT_EQ(reached, &native);
    Tessera::NativeBridge::Install(nullptr);
}

TEST(NativeBridgeTest, GetWithoutAnInstalledNativePartThrows) {
    Tessera::NativeBridge::Install(nullptr);
    EXPECT_EQ(Tessera::NativeBridge::Current(), nullptr);
    EXPECT_THROW(Tessera::NativeBridge::Get(), Tessera::InvalidOperationException);
}

}  // namespace
