#pragma once
// The state of a scheduled job: counting, paused, or finished for good.

#include <cstdint>

namespace Tessera {

enum class SchedulerState : int32_t { Waiting = 0, Working = 1, Done = 2 };

}  // namespace Tessera
