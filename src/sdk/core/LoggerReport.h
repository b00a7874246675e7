#pragma once
// One delivered log message.

#include "sdk/core/LogLevel.h"

#include <chrono>
#include <string>

namespace Tessera {

class LoggerReport {
public:
    /// Stamped with the current time.
    LoggerReport(LogLevel level, std::string callerName, std::string message);

    std::chrono::system_clock::time_point Date() const { return date_; }
    LogLevel GetLogLevel() const { return level_; }
    const std::string& CallerName() const { return callerName_; }
    const std::string& Message() const { return message_; }

    /// "[MM/dd/yyyy HH:mm:ss][Level][CallerName]Message", the date in local time.
    std::string ToString() const;

private:
    std::chrono::system_clock::time_point date_;
    LogLevel level_;
    std::string callerName_;
    std::string message_;
};

}  // namespace Tessera
