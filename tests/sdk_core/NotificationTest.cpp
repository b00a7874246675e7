/*
 * Checks what reaches the native part when local notifications are set, repeated or cancelled. The
 * fake records the arguments of its last call as text, and the tests compare them by position.
 * Delays, weekdays and user info are converted on the way, while exceptions from the native part
 * come back to the caller unchanged.
 */
#include "sdk/core/Notification.h"

#include "NativeFixture.h"
#include "platform/NativeError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Tessera::Notification::Notification;
using Args = std::vector<std::string>;

struct NotificationTest : sdk_core_test::NativeFixture {
    /// id, title, message, delay, sound, keys, values.
    Args Scheduled() const { return native.LastArguments("setLocalNotification"); }
};

TEST_F(NotificationTest, AfterSecondsReachesTheNativePartAsTheDelay) {
    EXPECT_TRUE(Notification::SetLocalNotification(3000, "Title", "Text", 10));
    // Arguments left out still take their place as empty strings, so the list keeps seven entries.
    EXPECT_EQ(Scheduled(), (Args{"3000", "Title", "Text", "10", "", "", ""}));
}

struct PastDelay : NotificationTest, testing::WithParamInterface<int> {};

TEST_P(PastDelay, BecomesZero) {
    (void)Notification::SetLocalNotification(1, "t", "m", GetParam());
    // Index 3 is the delay. Zero and negative seconds both end as "0", so -3600 doesn't reach the
    // native part as a negative number.
    EXPECT_EQ(Scheduled().at(3), "0");
}

INSTANTIATE_TEST_SUITE_P(Notification, PastDelay, testing::Values(0, -1, -3600));

// A date is turned into a delay from now; five minutes ago would be about -300 seconds and is
// raised to 0 like the negative delays above.
TEST_F(NotificationTest, AFireDateInThePastAsksForNoDelay) {
    (void)Notification::SetLocalNotification(1, "t", "m", std::chrono::system_clock::now() - std::chrono::minutes(5));
    EXPECT_EQ(Scheduled().at(3), "0");
}

TEST_F(NotificationTest, UserInfoTravelsAsPairedArraysAndTheBadgeStaysBehind) {
    (void)Notification::SetLocalNotification(7, "t", "m", 60, 5, "chime", {{"page", "ap"}, {"url", "https://x/y"}});
    EXPECT_EQ(Scheduled(), (Args{"7", "t", "m", "60", "chime", "page,url", "ap,https://x/y"}));
    (void)Notification::SetLocalNotification(8, "t", "m", 60, Tessera::Notification::UserInfo{{"k", "v"}});
    // In this form the user info follows the delay directly, so the sound stays empty.
    EXPECT_EQ(Scheduled(), (Args{"8", "t", "m", "60", "", "k", "v"}));
}

TEST_F(NotificationTest, ARepeatingNotificationCountsSundayAsOne) {
    using std::chrono::Saturday;
    using std::chrono::Sunday;
    EXPECT_TRUE(Notification::SetLocalNotificationRepeatable(4, "t", "m", Saturday, 21, 30, "bell"));
    // std::chrono encodes Sunday as 0 and Saturday as 6, while the native part counts from 1:
    // Saturday is sent as 6 + 1 = 7 and Sunday as 1.
    EXPECT_EQ(native.LastArguments("setLocalNotificationRepeatable"),
              (Args{"4", "t", "m", "7", "21", "30", "bell", "", ""}));
    (void)Notification::SetLocalNotificationRepeatable(4, "t", "m", Sunday, 8, 0);
    EXPECT_EQ(native.LastArguments("setLocalNotificationRepeatable").at(3), "1");
}

TEST_F(NotificationTest, CancellingAndBridgeFailuresPassThrough) {
    Notification::CancelLocalNotification(3000);
    Notification::CancelAllLocalNotifications();
    EXPECT_EQ(native.LastArguments("cancelLocalNotification"), Args{"3000"});
    EXPECT_EQ(native.Calls("cancelAllLocalNotifications"), 1);
    // Makes the fake throw on this call. The exception must pass through, as a caller that checks
    // just the returned bool would not see this failure.
    native.FailCalls("setLocalNotification", "full");
    EXPECT_THROW((void)Notification::SetLocalNotification(1, "t", "m", 5), platform::NativeError);
}

}  // namespace
