#pragma once
// Writes each report to the device's system log through the native part, in development builds.

#include "sdk/core/ILoggerHandler.h"

namespace Tessera {

class DebugLogHandler final : public ILoggerHandler {
public:
    explicit DebugLogHandler(bool isDebugBuild) : isDebugBuild_(isDebugBuild) {}

    /// In a development build, registers one handler with the logger; otherwise does nothing.
    static void Initialize(bool developmentBuild);

    /// Debug priority, the caller name as tag, the report line as text. Does nothing while no native
    /// part is installed; a failing write goes to the engine's error log instead.
    void HandleLog(const LoggerReport& report) override;

private:
    bool isDebugBuild_;
};

}  // namespace Tessera
