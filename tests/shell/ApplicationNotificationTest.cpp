/*
 * Checks which local notification is scheduled when the application is paused, and that starting
 * and resuming cancel what was scheduled. The fixture replaces the native side with a fake that
 * logs calls, resets the static state, and creates the component under test with one frame
 * stepped. A test then sets the player's points, the Push_Recovery setting and the permission
 * answer, sends a pause, and reads the delay back from the fake's call log. The delay rests on the
 * application time, so the server time has to be set before the clock is reset.
 */
#include "shell/ApplicationNotification.h"

#include "platform/FakeNative.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/NotificationReceiver.h"
#include "shell/ApplicationTime.h"
#include "state/ActionPointTimer.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/TestRuntime.h"
#include "FixedRankTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

const DateTime NotifiedRecovery = DateTime{date::local_days{date::year{2026} / 12 / 27}} + 10h;

// SetUp ends with one frame, so each test body begins after the component has started and made its
// first cancel call. The state classes are static and outlive a test, which is why they are reset
// both before and after.
struct ApplicationNotificationTest : testing::Test {
    void SetUp() override {
        Tessera::MainThreadDispatcher::Reset();
        Tessera::MainThreadDispatcher::Initialize();
        Tessera::Notification::NotificationReceiver::Reset();
        Tessera::NativeBridge::Install(&native);
        SaveData::Reset();
        ActionPointTimer::Reset();
        PlayerCaches::Reset();
        Talvane::ApplicationTime::ResetApplicationTime();
        SetRankTable(&ranks);
        runtime.Create("Application").AddComponent<ApplicationNotification>();
        runtime.Step();
    }
    // The rank table and the native bridge are held through pointers to members of this fixture.
    // Both are cleared here, before those members are destroyed, so nothing is left pointing at
    // them.
    void TearDown() override {
        SetRankTable(nullptr);
        SaveData::Reset();
        ActionPointTimer::Reset();
        PlayerCaches::Reset();
        Tessera::NativeBridge::Install(nullptr);
        Tessera::Notification::NotificationReceiver::Reset();
        Tessera::MainThreadDispatcher::Reset();
    }
    /// The delay of the one notification scheduled by a pause, or none.
    std::optional<int> PauseAndReadDelay() {
        // The call log keeps growing until ClearCallLog. A test that pauses twice must clear it in
        // between, or the count of one expected below would include the earlier notification.
        runtime.runtime.NotifyApplicationPause(true);
        if (native.Calls("setLocalNotification") == 0) return std::nullopt;
        EXPECT_EQ(native.Calls("setLocalNotification"), 1);
        const auto arguments = native.LastArguments("setLocalNotification");
        EXPECT_EQ(arguments.at(0), "3000");
        EXPECT_EQ(arguments.at(1), "Quillhaven");
        EXPECT_EQ(arguments.at(2), "ＡＰが全回復しました！");
        // The delay arrives as text, like the other native arguments, and is read back as whole
        // seconds.
        return std::stoi(arguments.at(3));
    }

    /// A rank-1 player who had `points` at the recovery time, read at an application time that
    /// leaves `secondsToNextPoint` until the next point.
    static void SetPoints(int32_t points, int secondsToNextPoint) {
        // A rank of 1 together with the rank table from SetUp gives a maximum of 50 points, which
        // is what the full and above-maximum cases rely on.
        SaveData::User()->Rank = 1;
        SaveData::User()->ActionPoint = points;
        SaveData::User()->ActionPointRecoveryTime = NotifiedRecovery;
        ActionPointTimer::Calc();
        // A point takes 300 seconds, so the time already spent on the current one is 300 minus the
        // time left. With 120 seconds left, the server time is 180 seconds after the recovery
        // time. The reset that follows makes the application time read exactly this value.
        SaveData::ServerTime() = NotifiedRecovery + std::chrono::seconds(300 - secondsToNextPoint);
        Talvane::ApplicationTime::ResetApplicationTime();
    }

    testing_support::TestRuntime runtime;
    // The fake is built from the runtime's messages, so the runtime must stay declared above it.
    platform::FakeNative native{runtime.runtime.Messages()};
    FixedRankTable ranks{10, 50};
};

// SetUp has already run the start, so the body only looks at what it left behind: one cancel call
// and a listener on both receiver events.
TEST_F(ApplicationNotificationTest, StartRegistersTheReceiverAndCancelsEverything) {
    EXPECT_EQ(native.Calls("cancelAllLocalNotifications"), 1);
    auto& receiver = Tessera::Notification::NotificationReceiver::Instance();
    EXPECT_FALSE(receiver.LaunchedWithNotification().Empty());
    EXPECT_FALSE(receiver.ReceiveNotification().Empty());
}

// One row of the pause table. An empty pushRecovery leaves the setting unwritten, which differs
// from writing 0, and an empty delay means that no notification is expected.
struct DelayCase {
    const char* name;
    int32_t current;
    int secondsToNextPoint;
    std::optional<int32_t> pushRecovery;
    bool allowed;
    std::optional<int> delay;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

struct PauseCases : ApplicationNotificationTest, testing::WithParamInterface<DelayCase> {};

TEST_P(PauseCases, ScheduleTheFullApNoticeOnlyWhenAllowedAndSwitchedOn) {
    const DelayCase& c = GetParam();
    SetPoints(c.current, c.secondsToNextPoint);
    if (c.pushRecovery) PlayerCaches::SetInt("Push_Recovery", *c.pushRecovery);
    native.answers.notificationsEnabled = c.allowed;
    EXPECT_EQ(PauseAndReadDelay(), c.delay);
}

// The delay is the time to the next point, plus 300 for each further missing point, plus one
// second. One point missing gives 120 + 1 = 121, and three give 40 + 2 * 300 + 1 = 641. The other
// rows each change one condition of the first row, and each change alone is enough to stop the
// notification.
INSTANTIATE_TEST_SUITE_P(
    ApplicationNotification, PauseCases,
    testing::Values(DelayCase{"OnePointMissing", 49, 120, 1, true, 121},
                    DelayCase{"ThreePointsMissing", 47, 40, 1, true, 641},
                    DelayCase{"ApFull", 50, 120, 1, true, std::nullopt},
                    DelayCase{"ApAboveMaximum", 60, 120, 1, true, std::nullopt},
                    DelayCase{"SettingAbsent", 49, 120, std::nullopt, true, std::nullopt},
                    DelayCase{"SettingOff", 49, 120, 0, true, std::nullopt},
                    DelayCase{"NotAllowed", 49, 120, 1, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationNotificationTest, NothingIsScheduledBeforeTheRankTableIsLoaded) {
    SetPoints(49, 120);
    // The table is removed after SetPoints, so the points are valid and just the maximum is
    // unknown. The native permission question must not even be asked in that state.
    SetRankTable(nullptr);
    PlayerCaches::SetInt("Push_Recovery", 1);
    EXPECT_EQ(PauseAndReadDelay(), std::nullopt);
    EXPECT_EQ(native.Calls("isEnabledNotificationByUser"), 0);
}

TEST_F(ApplicationNotificationTest, ANotificationCheckFailureSchedulesNothing) {
    SetPoints(49, 120);
    PlayerCaches::SetInt("Push_Recovery", 1);
    // A failing permission call has to end the same way as a refusal: the pause completes and
    // nothing is scheduled.
    native.FailCalls("isEnabledNotificationByUser", "no answer");
    EXPECT_EQ(PauseAndReadDelay(), std::nullopt);
}

TEST_F(ApplicationNotificationTest, ResumeCancelsAndTheNextPauseSchedulesTheDelayAtTheApplicationTime) {
    SetPoints(49, 120);
    PlayerCaches::SetInt("Push_Recovery", 1);
    EXPECT_EQ(PauseAndReadDelay(), 121);
    // Drops the cancel call made at start, so that the single cancel expected below can only come
    // from the resume.
    native.ClearCallLog();
    runtime.runtime.NotifyApplicationPause(false);
    EXPECT_EQ(native.Calls("cancelAllLocalNotifications"), 1);
    // No clock component exists until here, so the first delay was computed at a standing time.
    // From now on the stepped frames count.
    runtime.Create("ApplicationTime").AddComponent<Talvane::ApplicationTime>();
    runtime.Step(95);  // 3.17 seconds counted: 116.83 left to the next point
    native.ClearCallLog();
    // 95 frames at 30 per second leave 116.83 seconds. Adding the extra second gives 117.83, and
    // the fraction is cut to 117.
    EXPECT_EQ(PauseAndReadDelay(), 117);
}

}  // namespace
