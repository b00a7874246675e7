#pragma once
// Fetches a page or one of its stylesheets and pictures over HTTP or HTTPS: with the user agent,
// headers and cookies it is given, trusting the system's authorities and the settings' own, cut at a
// size limit, given up after a time-out or when the load it belongs to is no longer wanted.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace browserservice {

struct FetchRequest {
    std::string url;
    std::string userAgent;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The "Cookie" header's value; empty for none.
    std::string cookies;
    std::size_t maxBytes = 0;
    long timeoutMs = 0;
    /// Polled while the answer arrives: true stops it.
    std::function<bool()> abandoned;
};

struct FetchAnswer {
    /// 0 when no answer came (see error).
    long status = 0;
    std::string contentType;
    /// A redirection's target, absolute or relative.
    std::string location;
    std::string body;
    /// The body went past maxBytes and ends there.
    bool cut = false;
    std::string error;
};

class PageFetcher {
public:
    explicit PageFetcher(std::string extraCaFile) : extraCaFile_(std::move(extraCaFile)) {}
    /// One exchange; redirections are the caller's to follow. Thread-safe.
    FetchAnswer Fetch(const FetchRequest& request) const;

private:
    std::string extraCaFile_;
};

}  // namespace browserservice
