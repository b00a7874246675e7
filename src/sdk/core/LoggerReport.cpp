/*
 * Captures a log message with its time and renders it as one line for output.
 */
#include "sdk/core/LoggerReport.h"

#include <ctime>
#include <utility>

namespace Tessera {

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warn: return "Warn";
    case LogLevel::Error: return "Error";
    case LogLevel::Fatal: return "Fatal";
    // Off, All and combined masks end here, as they name no single level.
    default: return "";
    }
}

LoggerReport::LoggerReport(LogLevel level, std::string callerName, std::string message)
    : date_(std::chrono::system_clock::now()), level_(level), callerName_(std::move(callerName)),
      message_(std::move(message)) {}

std::string LoggerReport::ToString() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date_);
    std::tm local{};
    // localtime_r fills this local buffer, so threads can render reports at the same time without
    // sharing a result.
    localtime_r(&seconds, &local);
    char date[32];
    // The date takes 19 characters plus the terminator, well within 32.
    std::strftime(date, sizeof date, "%m/%d/%Y %H:%M:%S", &local);
    return std::string("[") + date + "][" + LogLevelName(level_) + "][" + callerName_ + "]" + message_;
}

}  // namespace Tessera
