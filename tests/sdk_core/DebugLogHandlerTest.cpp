#include "sdk/core/DebugLogHandler.h"

#include "platform/FakeNative.h"
#include "sdk/core/Logger.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/InvalidOperationException.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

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

TEST(NativeBridgeTest, GetWithoutAnInstalledNativePartThrows) {
    Tessera::NativeBridge::Install(nullptr);
    EXPECT_EQ(Tessera::NativeBridge::Current(), nullptr);
    EXPECT_THROW(Tessera::NativeBridge::Get(), Tessera::InvalidOperationException);
}

}  // namespace
