#pragma once
// The answer envelope of every JSON reply: result code "r", payload or message "d", server time "t".

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class Envelope {
public:
    /// The server time as the client's date parser reads it: "yyyy-MM-dd HH:mm:ss", UTC.
    static std::string FormatTime(std::chrono::system_clock::time_point time);
    /// The time a FormatTime text names; none for any other text.
    static std::optional<std::chrono::system_clock::time_point> ParseTime(std::string_view text);
    /// `payloadJson` must hold one JSON object.
    static std::string Success(std::string_view payloadJson, std::chrono::system_clock::time_point time);
    static std::string Failure(std::int32_t code, std::string_view message,
                               std::chrono::system_clock::time_point time);
};

}  // namespace devserver
