#pragma once
// The SDK's log levels: single bits of one process-wide mask, not a threshold.

#include <cstdint>

namespace Tessera {

enum class LogLevel : int32_t { Off = 0, Fatal = 2, Error = 4, Warn = 8, Info = 16, Debug = 128, All = 255 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasLevel(LogLevel mask, LogLevel level) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(level)) != 0;
}
/// "Debug", "Info", "Warn", "Error", "Fatal"; the empty text for any other value.
const char* LogLevelName(LogLevel level);

}  // namespace Tessera
