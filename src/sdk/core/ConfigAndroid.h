#pragma once
// The Android web view configuration: each setting is one static call of the native part's Config.

#include "sdk/core/IWebConfig.h"

#include <string>

namespace Tessera::Web {

class ConfigAndroid final : public IWebConfig {
public:
    static constexpr const char* ConfigClass = "com.orvik.tessera.web.Config";

    /// The one configuration of the process.
    static ConfigAndroid& Instance();
    /// The RFC 1123 form of a time: "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::string Rfc1123(int64_t secondsSinceEpoch);

    void SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix) override;
    void SetPluginScript(const std::string& js, const std::string& scheme) override;
    void AddAllowingUrl(const std::string& url) override;
    /// The cookie goes over as a map of "name" and "value" (and "expires").
    void SetCookie(const std::string& url, const std::string& name, const std::string& value) override;
    void SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) override;
    void EnableDebugging() override;
    void EnableWkwebview() override {}
};

}  // namespace Tessera::Web
