#include "sdk/core/Config.h"

#include "sdk/core/ConfigStub.h"
#include "sdk/core/Platform.h"

#include <algorithm>

namespace Tessera::Web {

namespace {

struct State {
    IWebConfig* platform = nullptr;
    bool isCustomizedUserAgent = false;
    bool isCustomizedPluginScript = false;
    bool bootStrapPending = true;
    std::vector<std::string> allowingUrls;
};

State& Shared() {
    static State state;
    return state;
}

IWebConfig& PlatformConfig() {
    static ConfigStub stub;
    return Shared().platform ? *Shared().platform : stub;
}

/// Stands for the engine's version text in the user agent.
constexpr const char* EngineVersion = "1.0";

}  // namespace

std::string Config::DefaultUserAgentPrefix() { return "/" + Platform::GetBundleIdentifier(); }

std::string Config::DefaultUserAgent() {
    return DefaultUserAgentPrefix() + "/v:" + Platform::GetBundleVersion() + "/u:" + EngineVersion +
           "/o:Android OS " + Platform::GetOSVersion().ToString() + "/d:Android/e:s/";
}

std::string Config::DefaultPluginScheme() {
    std::string bundle = Platform::GetBundleIdentifier();
    bundle.erase(std::remove(bundle.begin(), bundle.end(), '.'), bundle.end());
    return "plugin://" + bundle + "/";
}

std::string Config::PluginScript(const std::string& scheme) {
    return "window.plugin=function(){var a=navigator.userAgent,b=-1!=a.indexOf('Android'),c=-1!=a.indexOf('Windows'),"
           "d=-1!=a.indexOf('iPhone')||-1!=a.indexOf('iPad')||-1!=a.indexOf('iPod'),e=-1!=a.indexOf('Mac OS X');"
           "return{send:function(a){if(b||c)alert('" +
           scheme + "'+encodeURIComponent(a));else if(d||e)location.href='" + scheme +
           "'+encodeURIComponent(a)}}}();if(window.onPluginReady)window.onPluginReady();";
}

std::string Config::DefaultPluginScript() { return PluginScript(DefaultPluginScheme()); }

void Config::SetPlatformConfig(IWebConfig* config) { Shared().platform = config; }

void Config::SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix) {
    Shared().isCustomizedUserAgent = true;
    PlatformConfig().SetUserAgent(userAgent, userAgentPrefix);
}

void Config::SetPluginScript(const std::string& js, const std::string& scheme) {
    Shared().isCustomizedPluginScript = true;
    PlatformConfig().SetPluginScript(js, scheme);
}

void Config::AddAllowingUrl(const std::string& url, std::initializer_list<std::string> furtherUrls) {
    Shared().allowingUrls.push_back(url);
    PlatformConfig().AddAllowingUrl(url);
    for (const std::string& further : furtherUrls) {
        Shared().allowingUrls.push_back(further);
        PlatformConfig().AddAllowingUrl(further);
    }
}

void Config::SetCookie(const std::string& url, const std::string& name, const std::string& value) {
    PlatformConfig().SetCookie(url, name, value);
}

void Config::SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) {
    PlatformConfig().SetCookie(url, name, value, expires);
}

void Config::EnableDebugging() { PlatformConfig().EnableDebugging(); }

bool Config::IsAllowedUrl(const std::string& url) { return IsAllowedBy(Shared().allowingUrls, url); }

bool Config::IsAllowedBy(const std::vector<std::string>& allowed, const std::string& url) {
    // An entry without its closing "/" must still end at a boundary: "https://a.example" does not
    // admit "https://a.example.other.net/".
    return std::any_of(allowed.begin(), allowed.end(), [&](const std::string& entry) {
        if (entry.empty() || !url.starts_with(entry)) return false;
        if (entry.back() == '/' || url.size() == entry.size()) return true;
        const char next = url[entry.size()];
        return next == '/' || next == '?' || next == '#';
    });
}

const std::vector<std::string>& Config::AllowingUrls() { return Shared().allowingUrls; }

void Config::BootStrap() {
    if (!Shared().bootStrapPending) return;
    Shared().bootStrapPending = false;
    BootStrapCore();
}

void Config::BootStrapCore() {
    if (!Shared().isCustomizedUserAgent) PlatformConfig().SetUserAgent(DefaultUserAgent(), DefaultUserAgentPrefix());
    if (!Shared().isCustomizedPluginScript) PlatformConfig().SetPluginScript(DefaultPluginScript(), DefaultPluginScheme());
}

void Config::Reset() { Shared() = State{}; }

}  // namespace Tessera::Web
