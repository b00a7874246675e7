/*
 * Passes each message to the installed sink, or prints it to stderr while that sink is empty.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

LogSink& Sink() {
    // Constructed on first use, so logging also works during static initialisation.
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void Log(LogLevel level, std::string_view message) {
    if (auto& sink = Sink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null character, so its length bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
