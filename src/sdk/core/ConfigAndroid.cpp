#include "sdk/core/ConfigAndroid.h"

#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"

#include <cstdio>
#include <ctime>

namespace Tessera::Web {

ConfigAndroid& ConfigAndroid::Instance() {
    static ConfigAndroid config;
    return config;
}

std::string ConfigAndroid::Rfc1123(int64_t secondsSinceEpoch) {
    // Names spelled out: the C library's would follow the process locale.
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday], utc.tm_mday,
                  Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

void ConfigAndroid::SetUserAgent(const std::string& userAgent, const std::string& userAgentPrefix) {
    NativeBridge::Get().setUserAgent(userAgent, userAgentPrefix);
}

void ConfigAndroid::SetPluginScript(const std::string& js, const std::string& scheme) {
    NativeBridge::Get().setPluginScript(js, scheme);
}

void ConfigAndroid::AddAllowingUrl(const std::string& url) { NativeBridge::Get().addAllowingUrl(url); }

void ConfigAndroid::SetCookie(const std::string& url, const std::string& name, const std::string& value) {
    NativeBridge::Get().setCookie(url, {{"name", name}, {"value", value}});
}

void ConfigAndroid::SetCookie(const std::string& url, const std::string& name, const std::string& value, int64_t expires) {
    NativeBridge::Get().setCookie(url, {{"name", name}, {"value", value}, {"expires", Rfc1123(expires)}});
}

void ConfigAndroid::EnableDebugging() { NativeBridge::Get().enableDebugging(); }

}  // namespace Tessera::Web
