/*
 * Schedules a local notification for the moment the action points will be full when the game is
 * paused, and cancels it on resume. OnApplicationPause drives both; ScheduleApRecovery checks the
 * conditions and takes the delay from ApFullDelay.
 */
#include "shell/ApplicationNotification.h"

#include "sdk/core/AndroidNotification.h"
#include "sdk/core/IosNotificationType.h"
#include "sdk/core/Notification.h"
#include "sdk/core/NotificationReceiver.h"
#include "shell/ApplicationTime.h"
#include "state/ActionPointTimer.h"
#include "state/PlayerCaches.h"
#include "state/RankTable.h"
#include "state/SaveData.h"

#include <cmath>

using Tessera::Notification::AndroidNotification;
using Tessera::Notification::IosNotificationType;
using Tessera::Notification::Notification;
using Tessera::Notification::NotificationReceiver;

int32_t ApplicationNotification::ApFullDelay() {
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const int32_t current = SaveData::GetCurrentAp(now), max = SaveData::GetMaxAp();
    if (current >= max) return 0;
    // The timer reads one second long, so the notice comes within a second after the points are full.
    const auto next =
        static_cast<int32_t>(std::trunc(ActionPointTimer::GetMinite(now) * 60 + ActionPointTimer::GetSeconds(now)));
    // The point now recovering needs only the rest of its countdown, and the others take the full
    // time. With 7 of 10 points and 4:05 left, that is 3 * 300 + 245 - 300 = 845 seconds.
    return (max - current) * RecoverySeconds + next - RecoverySeconds;
}

void ApplicationNotification::Start() {
    NotificationReceiver& receiver = NotificationReceiver::Instance();
    receiver.LaunchedWithNotification().Add([](const std::string&, const Tessera::Notification::UserInfo&) {});
    receiver.ReceiveNotification().Add([](const std::string&, const Tessera::Notification::UserInfo&) {});
    receiver.Register(IosNotificationType::Badge | IosNotificationType::Sound | IosNotificationType::Alert);
    // Drops notices still pending from an earlier run, for which no resume event arrives.
    Notification::CancelAllLocalNotifications();
}

void ApplicationNotification::OnApplicationPause(bool paused) {
    if (paused) ScheduleApRecovery();
    else Notification::CancelAllLocalNotifications();
}

void ApplicationNotification::ScheduleApRecovery() {
    // Before the first login has loaded the master data there is nothing to count.
    if (GetRankTable().Max() <= 0) return;
    // Uses the application clock and the saved points, hence the rank table check before it.
    const int32_t delay = ApFullDelay();
    if (!AndroidNotification::IsEnabledByUser()) return;
    // The player's switch must be stored as 1; a missing key reads as 0 and schedules nothing.
    // Full points give a delay of 0 and need no notice.
    if (delay > 0 && PlayerCaches::GetInt(PushRecoveryKey, 0) == 1)
        (void)Notification::SetLocalNotification(static_cast<int32_t>(NotificatonType::AP_RECOVERY), Title, Message,
                                                 delay);
}
