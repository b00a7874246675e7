#include "shell/ApplicationNotification.h"

#include "sdk/core/AndroidNotification.h"
#include "sdk/core/IosNotificationType.h"
#include "sdk/core/Notification.h"
#include "sdk/core/NotificationReceiver.h"
#include "shell/ActionPointSource.h"
#include "shell/StoredOptions.h"

#include <cmath>

using Tessera::Notification::AndroidNotification;
using Tessera::Notification::IosNotificationType;
using Tessera::Notification::Notification;
using Tessera::Notification::NotificationReceiver;

int32_t ApplicationNotification::ApFullDelay() {
    const ActionPointSource& ap = GetActionPointSource();
    const int32_t current = ap.CurrentAp(), max = ap.MaxAp();
    if (current >= max) return 0;
    // The timer reads one second long, so the notice comes within a second after the points are full.
    const auto next = static_cast<int32_t>(std::trunc(ap.TimerMinutes() * 60 + ap.TimerSeconds()));
    return (max - current) * RecoverySeconds + next - RecoverySeconds;
}

void ApplicationNotification::Start() {
    NotificationReceiver& receiver = NotificationReceiver::Instance();
    receiver.LaunchedWithNotification().Add([](const std::string&, const Tessera::Notification::UserInfo&) {});
    receiver.ReceiveNotification().Add([](const std::string&, const Tessera::Notification::UserInfo&) {});
    receiver.Register(IosNotificationType::Badge | IosNotificationType::Sound | IosNotificationType::Alert);
    Notification::CancelAllLocalNotifications();
}

void ApplicationNotification::OnApplicationPause(bool paused) {
    if (paused) ScheduleApRecovery();
    else Notification::CancelAllLocalNotifications();
}

void ApplicationNotification::ScheduleApRecovery() {
    // Before the first login has loaded the master data there is nothing to count.
    if (!GetActionPointSource().HasRankTable()) return;
    const int32_t delay = ApFullDelay();
    if (!AndroidNotification::IsEnabledByUser()) return;
    if (delay > 0 && GetStoredOptions().GetInt(PushRecoveryKey, 0) == 1)
        (void)Notification::SetLocalNotification(static_cast<int32_t>(NotificatonType::AP_RECOVERY), Title, Message,
                                                 delay);
}
