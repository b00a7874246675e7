#pragma once
// Every API request, download and page the server received, in arrival order, for tests that check the
// order of a client's calls. Safe to use from several threads.

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace devserver {

struct LoggedRequest {
    std::string path;                            ///< "user/login", "download/<hash>" or a page's "information/list"
    std::map<std::string, std::string> headers;  ///< the "X-" headers, names in upper case
    std::string body;
};

class RequestLog {
public:
    /// Keeps the headers whose names start with "X-" (in any letter case).
    void Record(std::string path, const std::map<std::string, std::string>& headers, std::string body);
    void Clear();
    std::vector<LoggedRequest> Entries() const;
    /// [{"path": ..., "headers": {...}, "body": ...}, ...]
    std::string ToJson() const;

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> entries_;
};

}  // namespace devserver
