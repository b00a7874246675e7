/*
 * Parse sorts each argument by its prefix, then splits and checks the host and port once all have
 * been read, so their order does not matter. The first fault found is returned as the error. When
 * an option is repeated, the last one counts.
 */
#include "browser-service/ServiceArguments.h"

#include <charconv>

namespace browserservice {

namespace {

// Leaves value alone when the prefix does not match; "host=a:80" with the prefix "host=" gives
// "a:80".
bool After(const std::string& argument, std::string_view prefix, std::string& value) {
    if (!argument.starts_with(prefix)) return false;
    value = argument.substr(prefix.size());
    return true;
}

}  // namespace

engine::Result<ServiceArguments> ServiceArguments::Parse(const std::vector<std::string>& arguments) {
    ServiceArguments parsed;
    std::string hostAndPort;
    for (const std::string& argument : arguments) {
        std::string value;
        if (argument.empty()) continue;
        // The "=" belongs to the prefix, which keeps this from also taking "--disk-cache-path=".
        if (After(argument, "--disk-cache=", value)) {
            if (value != "yes" && value != "no") return engine::Fail("--disk-cache must be yes or no");
            parsed.diskCache = value == "yes";
        } else if (After(argument, "--disk-cache-path=", value)) {
            parsed.diskCachePath = value;
        } else if (After(argument, "--cookies-file=", value)) {
            parsed.cookiesFile = value;
        } else if (After(argument, "host=", value)) {
            hostAndPort = value;
        } else if (argument.starts_with("--")) {
            return engine::Fail("unknown option " + argument);
        } else {
            // Whatever is no option and no host is taken as the settings file.
            parsed.settingsFile = argument;
        }
    }
    // The last colon separates the port, so "[::1]:8080" splits into "[::1]" and "8080".
    const std::size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos || colon == 0) return engine::Fail("host=HOST:PORT is missing");
    parsed.host = hostAndPort.substr(0, colon);
    const std::string_view port = std::string_view(hostAndPort).substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Comparing end refuses "80x", where the number stops early, and an empty port fails as no
    // number. The range is checked before the cast, which would turn 65536 into 0.
    if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
        return engine::Fail("host=HOST:PORT has no port between 1 and 65535");
    parsed.port = static_cast<uint16_t>(value);
    if (parsed.settingsFile.empty()) return engine::Fail("the settings file is missing");
    return parsed;
}

}  // namespace browserservice
