/*
 * Keeps the received requests in a list behind one mutex, with the slower work, filtering headers
 * and writing JSON, done outside the lock.
 */
#include "devserver/core/RequestLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace devserver {

void RequestLog::Record(std::string path, const std::map<std::string, std::string>& headers, std::string body) {
    LoggedRequest entry{std::move(path), {}, std::move(body)};
    // Names that differ only in case end as one entry: the map yields "X-Id" before "x-id", so the
    // value of the latter stays.
    for (const auto& [name, value] : headers) {
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        if (upper.starts_with("X-")) entry.headers[upper] = value;
    }
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::string RequestLog::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    // Entries() hands over a copy taken under the lock, so requests recorded meanwhile neither
    // disturb this loop nor show up in it.
    for (const LoggedRequest& entry : Entries())
        list.push_back({{"path", entry.path}, {"headers", entry.headers}, {"body", entry.body}});
    // Bodies are the client's own bytes; a broken UTF-8 sequence must not stop the report.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace devserver
