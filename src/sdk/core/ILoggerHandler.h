#pragma once
// Receives every log message that passes the level mask, on the logging thread.

namespace Tessera {

class LoggerReport;

class ILoggerHandler {
public:
    virtual ~ILoggerHandler() = default;
    /// May be called from several threads at once.
    virtual void HandleLog(const LoggerReport& report) = 0;
};

}  // namespace Tessera
