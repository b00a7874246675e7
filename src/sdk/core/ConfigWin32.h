#pragma once
// The desktop web view configuration: settings kept for the browser services of WebViewRawImageWin32.

#include "sdk/core/IWebConfig.h"

namespace Tessera::Web {

class ConfigWin32 final : public IWebConfig {
public:
    /// The one configuration of the process.
    static ConfigWin32& Instance();

    /// The held user agent becomes the given one; the prefix is already its start.
    void SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix) override;
    void SetPluginScript(const std::string& js, const std::string& scheme) override;
    /// A URL added twice is held once.
    void AddAllowingUrl(const std::string& url) override;
    /// A cookie for the URL's host and path; a URL that cannot be parsed sets nothing.
    void SetCookie(const std::string& url, const std::string& name, const std::string& value) override;
    /// The domain also names the port (the scheme's own when the URL gives none).
    void SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) override;
    void EnableDebugging() override;
    void EnableWkwebview() override;
};

}  // namespace Tessera::Web
