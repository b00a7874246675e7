#pragma once
// The process-wide web view configuration: user agent, plugin script, allowed pages, cookies and
// debugging, forwarded to the platform's configuration. Main thread only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Tessera::Web {

class IWebConfig;

class Config {
public:
    static std::string DefaultUserAgentPrefix();
    static std::string DefaultUserAgent();
    static std::string DefaultPluginScheme();
    static std::string DefaultPluginScript();
    static std::string PluginScript(const std::string& scheme);

    /// The platform configuration settings go to; none restores the one that does nothing.
    static void SetPlatformConfig(IWebConfig* config);

    static void SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix);
    static void SetPluginScript(const std::string& js, const std::string& scheme);
    static void AddAllowingUrl(const std::string& url, std::initializer_list<std::string> furtherUrls = {});
    static void SetCookie(const std::string& url, const std::string& name, const std::string& value);
    static void SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires);
    static void EnableDebugging();
    static void EnableWkwebview() {}

    /// Whether a page may be shown and may send messages: its address starts with an allowed entry.
    static bool IsAllowedUrl(const std::string& url);
    /// The same rule against another list of entries (a browser service's own copy).
    static bool IsAllowedBy(const std::vector<std::string>& allowed, const std::string& url);
    static const std::vector<std::string>& AllowingUrls();

    /// Once a process, at the first page load: the default user agent and plugin script, unless the
    /// application set its own.
    static void BootStrap();

    /// Tests only: the defaults, no allowed pages, the bootstrap pending again.
    static void Reset();

private:
    static void BootStrapCore();
};

}  // namespace Tessera::Web
