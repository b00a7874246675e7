/*
 * Passes log reports on to the native debug log, with the engine's own log as the way out when
 * that write throws.
 */
#include "sdk/core/DebugLogHandler.h"

#include "engine/Log.h"
#include "platform/Native.h"
#include "sdk/core/Logger.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/core/NativeBridge.h"

#include <exception>
#include <memory>
#include <string>

namespace Tessera {

void DebugLogHandler::Initialize(bool developmentBuild) {
    if (developmentBuild) Logger::AddHandler(std::make_shared<DebugLogHandler>(true));
}

void DebugLogHandler::HandleLog(const LoggerReport& report) {
    if (!isDebugBuild_) return;
    // Workers log too, also while the application quits and removes its native part.
    NativeBridge::Use([&report](platform::Native& native) {
        try {
            native.LogDebug(report.CallerName(), report.ToString());
        } catch (const std::exception& e) {
            // Goes to the engine directly: a report sent through Logger could come back to this
            // handler and fail again. The second line keeps the text that would otherwise be lost.
            engine::Log(engine::LogLevel::Error, std::string("DebugLogHandler Error: ") + e.what());
            engine::Log(engine::LogLevel::Error, report.ToString());
        }
    });
}

}  // namespace Tessera
