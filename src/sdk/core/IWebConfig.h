#pragma once
// The platform's web view configuration, which Config forwards to.

#include <cstdint>
#include <string>

namespace Tessera::Web {

class IWebConfig {
public:
    virtual ~IWebConfig() = default;
    virtual void SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix) = 0;
    virtual void SetPluginScript(const std::string& js, const std::string& scheme) = 0;
    virtual void AddAllowingUrl(const std::string& url) = 0;
    virtual void SetCookie(const std::string& url, const std::string& name, const std::string& value) = 0;
    /// expires: seconds since the Unix epoch.
    virtual void SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) = 0;
    virtual void EnableDebugging() = 0;
    virtual void EnableWkwebview() = 0;
};

}  // namespace Tessera::Web
