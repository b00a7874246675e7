#include "sdk/core/ConfigWin32.h"

#include "engine/Log.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Uri.h"
#include "sdk/core/WebViewRawImageWin32.h"

#include <algorithm>

namespace Tessera::Web {

namespace {

std::optional<Uri> CookieUri(const std::string& url) {
    auto uri = Uri::ParseAbsolute(url);
    if (uri) return *uri;
    static const std::shared_ptr<ILogger> logger = Logger::Get<ConfigWin32>();
    logger->Warn("cookie not set: " + uri.Error());
    return std::nullopt;
}

int32_t PortOf(const Uri& uri) {
    if (uri.Port() >= 0) return uri.Port();
    if (uri.Scheme() == "https") return 443;
    if (uri.Scheme() == "http") return 80;
    return -1;
}

}  // namespace

ConfigWin32& ConfigWin32::Instance() {
    static ConfigWin32 config;
    return config;
}

void ConfigWin32::SetUserAgent(const std::string& userAgent, const std::string& /*userAgentPrefix*/) {
    WebViewRawImageWin32::Shared().defaultUserAgent = userAgent;
}

void ConfigWin32::SetPluginScript(const std::string& js, const std::string& scheme) {
    WebViewRawImageWin32::Shared().pluginScript = js;
    WebViewRawImageWin32::Shared().pluginScheme = scheme;
}

void ConfigWin32::AddAllowingUrl(const std::string& url) {
    std::vector<std::string>& urls = WebViewRawImageWin32::Shared().allowingUrls;
    if (std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(url);
}

void ConfigWin32::SetCookie(const std::string& url, const std::string& name, const std::string& value) {
    const std::optional<Uri> uri = CookieUri(url);
    if (!uri) return;
    WebViewRawImageWin32::Shared().cookies.push_back(
        {{"name", name}, {"value", value}, {"domain", uri->Host()}, {"path", uri->AbsolutePath()}});
}

void ConfigWin32::SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) {
    const std::optional<Uri> uri = CookieUri(url);
    if (!uri) return;
    WebViewRawImageWin32::Shared().cookies.push_back({{"name", name},
                                                      {"value", value},
                                                      {"domain", uri->Host() + ":" + std::to_string(PortOf(*uri))},
                                                      {"path", uri->AbsolutePath()},
                                                      {"expires", std::to_string(expires)}});
}

void ConfigWin32::EnableDebugging() {
    engine::Log(engine::LogLevel::Warning, "EnableDebugging: Not supported on Win32 platform.");
}

void ConfigWin32::EnableWkwebview() {
    engine::Log(engine::LogLevel::Warning, "EnableWkwebview: Not supported on Win32 platform.");
}

}  // namespace Tessera::Web
