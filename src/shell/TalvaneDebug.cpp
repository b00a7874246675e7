/*
 * Forwards a message to the engine log at info level if its target passes.
 */
#include "shell/TalvaneDebug.h"

#include "engine/Log.h"

void TalvaneDebug::Log(std::string_view message, LogTarget target) {
    if (Passes(EnabledTargets, target)) engine::Log(engine::LogLevel::Info, message);
}
