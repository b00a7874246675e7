#pragma once
// Named SDK loggers, the process-wide level mask and the handlers every accepted message goes to.
// Any thread may log; the registry, the handler list and the mask are safe to change meanwhile.

#include "sdk/core/ILogger.h"
#include "sdk/core/LogLevel.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tessera {

class ILoggerHandler;

class Logger final : public ILogger {
public:
    static constexpr const char* NullStringMessage = "(Null string)";
    static constexpr const char* EmptyStringMessage = "(Empty string)";
    static constexpr const char* NullObjectMessage = "(Null object)";

    /// The logger registered under the name, made on first use; the empty name is "Default".
    static std::shared_ptr<ILogger> Get(std::string_view callerName = {});
    /// By the type's full name, dot-separated: "Tessera.ActionQueue".
    static std::shared_ptr<ILogger> Get(const std::type_info& type);
    template <class T> static std::shared_ptr<ILogger> Get() { return Get(typeid(T)); }

    /// The handler operations and SetLogLevel run the pending bootstrap step first.
    static void AddHandler(std::shared_ptr<ILoggerHandler> handler);
    static bool ContainsHandler(const std::shared_ptr<ILoggerHandler>& handler);
    static void RemoveHandler(const std::shared_ptr<ILoggerHandler>& handler);
    static void RemoveAllHandlers();
    static void SetLogLevel(LogLevel level);
    static LogLevel GetLogLevel();
    /// Once a process: the mask becomes All in a development build, Fatal in a release build, and the
    /// development build's device-log handler is registered.
    static void BootStrap();
    /// Tests only: no handlers, mask All, the bootstrap step pending again.
    static void Reset();

    /// The message texts of the two forms, as the log operations deliver them.
    static std::string TextOf(Text message);
    /// Throws FormatException for a malformed format.
    static std::string TextOf(const FormatArg& obj, std::span<const FormatArg> moreObjects);

    using ILogger::Debug;
    using ILogger::Info;
    using ILogger::Warn;
    using ILogger::Error;
    using ILogger::Fatal;
    void Debug(Text message) override { Log(LogLevel::Debug, TextOf(message)); }
    void Debug(const FormatArg& obj, std::span<const FormatArg> more) override { Log(LogLevel::Debug, TextOf(obj, more)); }
    void Info(Text message) override { Log(LogLevel::Info, TextOf(message)); }
    void Info(const FormatArg& obj, std::span<const FormatArg> more) override { Log(LogLevel::Info, TextOf(obj, more)); }
    void Warn(Text message) override { Log(LogLevel::Warn, TextOf(message)); }
    void Warn(const FormatArg& obj, std::span<const FormatArg> more) override { Log(LogLevel::Warn, TextOf(obj, more)); }
    void Error(Text message) override { Log(LogLevel::Error, TextOf(message)); }
    void Error(const FormatArg& obj, std::span<const FormatArg> more) override { Log(LogLevel::Error, TextOf(obj, more)); }
    void Fatal(Text message) override { Log(LogLevel::Fatal, TextOf(message)); }
    void Fatal(const FormatArg& obj, std::span<const FormatArg> more) override { Log(LogLevel::Fatal, TextOf(obj, more)); }

    const std::string& CallerName() const { return callerName_; }

private:
    explicit Logger(std::string callerName) : callerName_(std::move(callerName)) {}
    /// A handler's exception stops the delivery and reaches the caller.
    void Log(LogLevel level, std::string text) const;

    std::string callerName_;
};

}  // namespace Tessera
