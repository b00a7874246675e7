#pragma once
// The cookies the web view handed over ("cookies"), sent with every request whose host and path they
// match, and kept in the cookies file across runs.

#include "engine/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace browserservice {

struct Cookie {
    std::string name;
    std::string value;
    std::string host;
    /// Only with an expiry: the form "host:port" names one port.
    std::optional<int32_t> port;
    std::string path = "/";
    /// Seconds since 1970 in universal time; none for a cookie of the session.
    std::optional<int64_t> expires;
};

class CookieJar {
public:
    /// The "cookies" field: a JSON array of objects with "name", "value", "domain", "path" and, with an
    /// expiry, "expires" (decimal seconds). A cookie of the same name, host and path is replaced.
    engine::Result<void> Add(std::string_view json);
    /// "name=value; ..." of the unexpired cookies matching the URL; empty when none does.
    std::string HeaderFor(const std::string& url, int64_t now) const;

    /// The jar's cookies as the file keeps them (the form "cookies" takes); a missing or broken file is
    /// an empty jar.
    void Load(const std::string& file);
    /// Writes the file, unless it is unnamed.
    void Save(const std::string& file) const;

private:
    std::vector<Cookie> cookies_;
};

}  // namespace browserservice
