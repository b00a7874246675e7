/*
 * Builds one error line from the object's path, the step and the message; a null object just drops
 * the path prefix.
 */
#include "engine/ForEachHandler.h"

#include "engine/Log.h"

namespace engine {

void LogHandlerFailure(const Object* object, std::string_view what, const char* message) {
    Log(LogLevel::Error, (object ? object->Path() + ": " : std::string()) + std::string(what) + ": " + message);
}

}  // namespace engine
