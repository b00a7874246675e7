#pragma once
// The storage classes' way to the SDK's named loggers: one replaceable handler that receives every line
// with its logger name and level. Until the SDK foundation installs its logger, lines go nowhere.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

/// Levels of the SDK's log level mask.
enum class StorageLogLevel : int32_t { Error = 4, Warn = 8, Info = 16, Debug = 128 };

class StorageLog {
public:
    using Handler = std::function<void(const std::string& loggerName, StorageLogLevel level, const std::string& line)>;

    /// Any thread; an empty handler drops every line again.
    static void SetHandler(Handler handler);

    /// When args are given and format contains "{0}", the line is format with "{N}" replaced by args[N];
    /// otherwise format and args joined with ", ".
    static void Write(const std::string& loggerName, StorageLogLevel level, std::string_view format,
                      const std::vector<std::string>& args = {});

private:
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace Tessera
