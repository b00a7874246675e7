/*
 * Sends each log line to one process-wide handler. Write takes a copy of the handler, formats the
 * line only when one is installed, and calls it on the writing thread.
 */
#include "sdk/storage/StorageLog.h"

#include <cctype>
#include <mutex>
#include <utility>
#include <vector>

namespace Tessera {

namespace {

std::mutex& HandlerLock() {
    static std::mutex lock;
    return lock;
}

StorageLog::Handler& Installed() {
    static StorageLog::Handler handler;
    return handler;
}

}  // namespace

void StorageLog::SetHandler(Handler handler) {
    std::lock_guard lock(HandlerLock());
    Installed() = std::move(handler);
}

void StorageLog::Write(const std::string& loggerName, StorageLogLevel level, std::string_view format,
                       const std::vector<std::string>& args) {
    Handler handler;
    {
        std::lock_guard lock(HandlerLock());
        // Calling the copy outside the lock lets a handler call Write or SetHandler itself without
        // deadlock.
        handler = Installed();
    }
    if (handler) handler(loggerName, level, Format(format, args));
}

std::string StorageLog::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string line;
    // Without "{0}" the arguments are appended, so "done" with a and b gives "done, a, b". A
    // format holding only "{1}" also takes this path.
    if (args.empty() || format.find("{0}") == std::string_view::npos) {
        line = format;
        for (const std::string& value : args) line += ", " + value;
        return line;
    }
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        // The distance check rejects "{}", which has no digits to read.
        if (close != std::string_view::npos && close > i + 1) {
            std::size_t index = 0;
            bool digits = true;
            for (std::size_t j = i + 1; j < close && digits; ++j) {
                digits = std::isdigit(static_cast<unsigned char>(format[j])) != 0;
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            }
            // Non-numeric or out-of-range placeholders stay in the line as written.
            if (digits && index < args.size()) {
                line += args[index];
                // Skips to the closing brace; inserted text is not scanned again, so an argument
                // containing "{1}" is kept literally.
                i = close;
                continue;
            }
        }
        line += format[i];
    }
    return line;
}

}  // namespace Tessera
