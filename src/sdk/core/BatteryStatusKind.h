#pragma once
// The charging state of the device's battery.

#include <cstdint>

namespace Tessera {

enum class BatteryStatusKind : int32_t { Unknown = 0, Discharging = 1, Charging = 2, Full = 3 };

}  // namespace Tessera
