#pragma once
// The engine's log: one replaceable sink for every line the engine itself writes.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink (the default writes to stderr); an empty sink restores the default.
/// Call it before the runtime starts: the sink is not guarded against concurrent replacement.
void SetLogSink(LogSink sink);
void Log(LogLevel level, std::string_view message);

}  // namespace engine
