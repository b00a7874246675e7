/*
 * Defines the kinds as 0, 1, 2 and 4, separate bits, so a combined value still shows which kinds
 * it holds.
 */
#include "sdk/core/IosNotificationType.h"

namespace Tessera::Notification {

const IosNotificationType IosNotificationType::None{0, "None"};
const IosNotificationType IosNotificationType::Badge{1, "Badge"};
const IosNotificationType IosNotificationType::Sound{2, "Sound"};
const IosNotificationType IosNotificationType::Alert{4, "Alert"};

}  // namespace Tessera::Notification
