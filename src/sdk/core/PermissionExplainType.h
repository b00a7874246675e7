#pragma once
// Why the app is to explain a runtime permission before the system is asked again.

#include <cstdint>

namespace Tessera {

enum class PermissionExplainType : int32_t { Normal = 1, AppFinish = 2, OpenSettings = 3 };

}  // namespace Tessera
