/*
 * Filters log messages by level and delivers them to the registered handlers. A log call is turned
 * into text, tested against the process-wide mask, stamped once as a LoggerReport and passed to
 * each handler in the current snapshot. Loggers differ just in their caller name; mask and
 * handlers are shared. BootStrap sets the initial mask and connects the storage log and the device
 * log, and it runs ahead of the first delivery or handler change.
 */
#include "sdk/core/Logger.h"

#include "sdk/core/BuildConfiguration.h"
#include "sdk/core/CompositeFormat.h"
#include "sdk/core/CopyOnWrite.h"
#include "sdk/core/DebugLogHandler.h"
#include "sdk/core/ILoggerHandler.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/storage/StorageLog.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Tessera {

namespace {

using Handlers = std::vector<std::shared_ptr<ILoggerHandler>>;

// Log calls read the mask without a lock and take the handler lock only to copy the list's
// snapshot; changes replace the snapshot, so a delivery in progress keeps the list it started with.
struct Shared {
    std::mutex registryLock;
    // Entries are not erased, not even by Reset, so callers asking for the same name share one
    // logger.
    std::map<std::string, std::shared_ptr<ILogger>, std::less<>> loggers;
    CopyOnWrite<Handlers> handlers;
    std::atomic<int32_t> mask{static_cast<int32_t>(LogLevel::All)};
    std::recursive_mutex bootstrapLock;
    std::atomic<bool> bootstrapPending{true};
};

Shared& State() {
    static Shared shared;
    return shared;
}

std::shared_ptr<const Handlers> Snapshot() { return State().handlers.Snapshot(); }

// Bootstrapping first keeps the caller's change last; otherwise a RemoveAllHandlers at start-up
// could be followed by the bootstrap adding its handler.
template <class Change>
void ChangeHandlers(Change&& change) {
    Logger::BootStrap();
    State().handlers.Change(std::forward<Change>(change));
}

// A plain numeric cast, so both enumerations must keep the same value for the same level.
LogLevel StorageLevel(StorageLogLevel level) { return static_cast<LogLevel>(static_cast<int32_t>(level)); }

std::string Rendering(const FormatArg& value) {
    if (value.IsNull()) return Logger::NullObjectMessage;
    const std::string text = value.ToString();
    return text.empty() ? Logger::TextOf(text) : text;
}

}  // namespace

std::shared_ptr<ILogger> Logger::Get(std::string_view callerName) {
    const std::string name = callerName.empty() ? "Default" : std::string(callerName);
    Shared& shared = State();
    std::lock_guard lock(shared.registryLock);
    auto& logger = shared.loggers[name];
    // The constructor is private, which std::make_shared could not reach.
    if (!logger) logger = std::shared_ptr<ILogger>(new Logger(name));
    return logger;
}

// Turns "Tessera::Localization::Language" into "Tessera.Localization.Language". When demangling
// fails, the mangled name is used as it is.
std::shared_ptr<ILogger> Logger::Get(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc and leaves the buffer to the caller; free accepts the
    // null of a failed call.
    std::free(demangled);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return Get(name);
}

void Logger::AddHandler(std::shared_ptr<ILoggerHandler> handler) {
    if (!handler) return;
    ChangeHandlers([&](Handlers& handlers) {
        // Adding a registered handler again changes nothing, so it does not receive a message
        // twice.
        if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(std::move(handler));
    });
}

bool Logger::ContainsHandler(const std::shared_ptr<ILoggerHandler>& handler) {
    BootStrap();
    const auto handlers = Snapshot();
    return std::find(handlers->begin(), handlers->end(), handler) != handlers->end();
}

void Logger::RemoveHandler(const std::shared_ptr<ILoggerHandler>& handler) {
    ChangeHandlers([&](Handlers& handlers) { std::erase(handlers, handler); });
}

void Logger::RemoveAllHandlers() {
    ChangeHandlers([](Handlers& handlers) { handlers.clear(); });
}

void Logger::SetLogLevel(LogLevel level) {
    // The bootstrap stores its own mask, so run later it would overwrite the level set here.
    BootStrap();
    State().mask.store(static_cast<int32_t>(level));
}

// Does not bootstrap: until something else does, the answer is All.
LogLevel Logger::GetLogLevel() { return static_cast<LogLevel>(State().mask.load()); }

void Logger::BootStrap() {
    Shared& shared = State();
    // The acquire load pairs with the release store at the end, so a thread that skips the lock
    // sees the finished set-up.
    if (!shared.bootstrapPending.load(std::memory_order_acquire)) return;
    // Recursive: registering the device-log handler below comes back here on this thread.
    std::lock_guard lock(shared.bootstrapLock);
    static thread_local bool running = false;
    // A nested call on the same thread returns here; another thread waits at the lock and then
    // finds nothing pending.
    if (running || !shared.bootstrapPending.load()) return;
    running = true;
    shared.mask.store(static_cast<int32_t>(DevelopmentBuild ? LogLevel::All : LogLevel::Fatal));
    StorageLog::SetHandler([](const std::string& loggerName, StorageLogLevel level, const std::string& line) {
        static_cast<const Logger&>(*Get(loggerName)).Log(StorageLevel(level), TextOf(line));
    });
    DebugLogHandler::Initialize(DevelopmentBuild);
    running = false;
    shared.bootstrapPending.store(false, std::memory_order_release);
}

void Logger::Reset() {
    Shared& shared = State();
    // Goes to the list directly, as ChangeHandlers would run the bootstrap that is being undone.
    shared.handlers.Change([](Handlers& handlers) { handlers.clear(); });
    shared.mask.store(static_cast<int32_t>(LogLevel::All));
    StorageLog::SetHandler({});
    shared.bootstrapPending.store(true);
}

std::string Logger::TextOf(Text message) {
    if (!message) return NullStringMessage;
    if (message->empty()) return EmptyStringMessage;
    return std::string(*message);
}

// The first object counts as a format just when it is text containing exactly "{0}"; "{0:x}" alone
// does not qualify. Otherwise the values are joined: "a", 1 and null give "a, 1, (Null object)".
std::string Logger::TextOf(const FormatArg& obj, std::span<const FormatArg> moreObjects) {
    if (moreObjects.empty()) return Rendering(obj);
    if (obj.IsText()) {
        const std::string format = obj.ToString();
        if (format.find("{0}") != std::string::npos) return CompositeFormat::Format(format, moreObjects);
    }
    std::string text = Rendering(obj);
    for (const FormatArg& more : moreObjects) text += ", " + Rendering(more);
    return text;
}

void Logger::Log(LogLevel level, std::string text) const {
    BootStrap();
    // A bit test, not a comparison: with the mask at Fatal (2), Error (4) gives 2 & 4 = 0 and is
    // dropped. Off has no bits and never passes.
    if (!HasLevel(static_cast<LogLevel>(State().mask.load(std::memory_order_relaxed)), level)) return;
    const auto handlers = Snapshot();
    if (handlers->empty()) return;
    // One report for the whole list, so the handlers see the same time.
    const LoggerReport report(level, callerName_, std::move(text));
    for (const auto& handler : *handlers) handler->HandleLog(report);
}

}  // namespace Tessera
