#include "shell/ApplicationNotification.h"

#include "platform/FakeNative.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/NotificationReceiver.h"
#include "shell/ActionPointSource.h"
#include "shell/StoredOptions.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct FakeActionPoints final : ActionPointSource {
    bool HasRankTable() const override { return rankTable; }
    int32_t CurrentAp() const override { return current; }
    int32_t MaxAp() const override { return max; }
    double TimerMinutes() const override { return minutes; }
    double TimerSeconds() const override { return seconds; }
    /// The timer's count for this many seconds to the next point: one second long.
    void NextPointIn(int secondsLeft) {
        minutes = (secondsLeft + 1) / 60;
        seconds = (secondsLeft + 1) % 60;
    }

    bool rankTable = true;
    int32_t current = 0, max = 0;
    double minutes = 0, seconds = 0;
};

struct FakeOptions final : StoredOptions {
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        ++reads;
        const auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    std::map<std::string, int32_t> values;
    mutable int reads = 0;
};

struct ApplicationNotificationTest : testing::Test {
    void SetUp() override {
        Tessera::MainThreadDispatcher::Reset();
        Tessera::MainThreadDispatcher::Initialize();
        Tessera::Notification::NotificationReceiver::Reset();
        Tessera::NativeBridge::Install(&native);
        SetActionPointSource(&actionPoints);
        SetStoredOptions(&options);
        runtime.Create("Application").AddComponent<ApplicationNotification>();
        runtime.Step();
    }
    void TearDown() override {
        SetStoredOptions(nullptr);
        SetActionPointSource(nullptr);
        Tessera::NativeBridge::Install(nullptr);
        Tessera::Notification::NotificationReceiver::Reset();
        Tessera::MainThreadDispatcher::Reset();
    }
    /// The delay of the one notification scheduled by a pause, or none.
    std::optional<int> PauseAndReadDelay() {
        runtime.runtime.NotifyApplicationPause(true);
        if (native.Calls("setLocalNotification") == 0) return std::nullopt;
        EXPECT_EQ(native.Calls("setLocalNotification"), 1);
        const auto arguments = native.LastArguments("setLocalNotification");
        EXPECT_EQ(arguments.at(0), "3000");
        EXPECT_EQ(arguments.at(1), "Quillhaven");
        EXPECT_EQ(arguments.at(2), "ＡＰが全回復しました！");
        return std::stoi(arguments.at(3));
    }

    testing_support::TestRuntime runtime;
    platform::FakeNative native{runtime.runtime.Messages()};
    FakeActionPoints actionPoints;
    FakeOptions options;
};

TEST_F(ApplicationNotificationTest, StartRegistersTheReceiverAndCancelsEverything) {
    EXPECT_EQ(native.Calls("cancelAllLocalNotifications"), 1);
    auto& receiver = Tessera::Notification::NotificationReceiver::Instance();
    EXPECT_FALSE(receiver.LaunchedWithNotification().Empty());
    EXPECT_FALSE(receiver.ReceiveNotification().Empty());
}

struct DelayCase {
    const char* name;
    int32_t current, max;
    int secondsToNextPoint;
    std::optional<int32_t> pushRecovery;
    bool allowed;
    std::optional<int> delay;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

struct PauseCases : ApplicationNotificationTest, testing::WithParamInterface<DelayCase> {};

TEST_P(PauseCases, ScheduleTheFullApNoticeOnlyWhenAllowedAndSwitchedOn) {
    const DelayCase& c = GetParam();
    actionPoints.current = c.current;
    actionPoints.max = c.max;
    actionPoints.NextPointIn(c.secondsToNextPoint);
    if (c.pushRecovery) options.values["Push_Recovery"] = *c.pushRecovery;
    native.answers.notificationsEnabled = c.allowed;
    EXPECT_EQ(PauseAndReadDelay(), c.delay);
    if (!c.allowed) {
        EXPECT_EQ(options.reads, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ApplicationNotification, PauseCases,
    testing::Values(DelayCase{"OnePointMissing", 49, 50, 120, 1, true, 121},
                    DelayCase{"ThreePointsMissing", 47, 50, 40, 1, true, 641},
                    DelayCase{"ApFull", 50, 50, 120, 1, true, std::nullopt},
                    DelayCase{"ApAboveMaximum", 60, 50, 120, 1, true, std::nullopt},
                    DelayCase{"SettingAbsent", 49, 50, 120, std::nullopt, true, std::nullopt},
                    DelayCase{"SettingOff", 49, 50, 120, 0, true, std::nullopt},
                    DelayCase{"NotAllowed", 49, 50, 120, 1, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationNotificationTest, NothingIsScheduledBeforeTheRankTableIsLoaded) {
    actionPoints = {};
    actionPoints.rankTable = false;
    options.values["Push_Recovery"] = 1;
    EXPECT_EQ(PauseAndReadDelay(), std::nullopt);
    EXPECT_EQ(native.Calls("isEnabledNotificationByUser"), 0);
}

TEST_F(ApplicationNotificationTest, ANotificationCheckFailureSchedulesNothing) {
    actionPoints.current = 49;
    actionPoints.max = 50;
    actionPoints.NextPointIn(120);
    options.values["Push_Recovery"] = 1;
    native.FailCalls("isEnabledNotificationByUser", "no answer");
    EXPECT_EQ(PauseAndReadDelay(), std::nullopt);
}

TEST_F(ApplicationNotificationTest, ResumeCancelsAndTheNextPauseSchedulesTheNewDelay) {
    actionPoints.current = 49;
    actionPoints.max = 50;
    actionPoints.NextPointIn(120);
    options.values["Push_Recovery"] = 1;
    EXPECT_EQ(PauseAndReadDelay(), 121);
    native.ClearCallLog();
    runtime.runtime.NotifyApplicationPause(false);
    EXPECT_EQ(native.Calls("cancelAllLocalNotifications"), 1);
    actionPoints.NextPointIn(30);
    native.ClearCallLog();
    EXPECT_EQ(PauseAndReadDelay(), 31);
}

}  // namespace
