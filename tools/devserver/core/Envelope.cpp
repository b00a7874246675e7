/*
 * Builds the reply envelope as JSON text and converts its time stamps in both directions. Success
 * and Failure stamp the same three keys through FormatTime.
 */
#include "devserver/core/Envelope.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace devserver {

std::string Envelope::FormatTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::optional<std::chrono::system_clock::time_point> Envelope::ParseTime(std::string_view text) {
    std::tm parts{};
    const std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    // Text left over after the seconds is refused too.
    if (!end || *end != '\0') return std::nullopt;
    // timegm reads the parts as UTC to match gmtime_r; mktime would shift them by the local zone.
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

std::string Envelope::Success(std::string_view payloadJson, std::chrono::system_clock::time_point time) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // becomes {}.
    nlohmann::json payload = nlohmann::json::parse(payloadJson, nullptr, false);
    if (!payload.is_object()) payload = nlohmann::json::object();
    return nlohmann::json{{"r", 0}, {"d", std::move(payload)}, {"t", FormatTime(time)}}.dump();
}

std::string Envelope::Failure(std::int32_t code, std::string_view message, std::chrono::system_clock::time_point time) {
    return nlohmann::json{{"r", code}, {"d", message}, {"t", FormatTime(time)}}.dump();
}

}  // namespace devserver
