#pragma once
// A web view configuration that accepts every setting and does nothing.

#include "sdk/core/IWebConfig.h"

namespace Tessera::Web {

class ConfigStub final : public IWebConfig {
public:
    void SetUserAgent(const std::string&, const std::string&) override {}
    void SetPluginScript(const std::string&, const std::string&) override {}
    void AddAllowingUrl(const std::string&) override {}
    void SetCookie(const std::string&, const std::string&, const std::string&) override {}
    void SetCookie(const std::string&, const std::string&, const std::string&, int64_t) override {}
    void EnableDebugging() override {}
    void EnableWkwebview() override {}
};

}  // namespace Tessera::Web
