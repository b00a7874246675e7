#pragma once
// One HTTP exchange with the desktop browser service: a fresh loopback connection per request.

#include "engine/Result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Web {

struct BrowserServiceAnswer {
    int status = 0;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    /// The header's value whatever the case of its name; empty when absent.
    std::string Header(std::string_view name) const;
};

class BrowserServiceHttp {
public:
    /// Longest answer accepted (a rendered frame in Base64 fits easily).
    static constexpr std::size_t MaxAnswerBytes = 64u << 20;

    /// No body: a GET; a body: a form-encoded POST. Fails on connection errors, on silence longer
    /// than the time-out, on answers that are not HTTP and on answers longer than MaxAnswerBytes.
    static engine::Result<BrowserServiceAnswer> Exchange(const std::string& host, uint16_t port, const std::string& path,
                                                         const std::optional<std::string>& formBody, int timeoutMs);
    /// Whether a program accepts connections on the port, asked with a connection closed at once.
    /// A numeric IPv4 host only; waits at most timeoutMs.
    static bool Listening(const std::string& host, uint16_t port, int timeoutMs);
};

}  // namespace Tessera::Web
