#pragma once
// The command line the desktop web view starts the service with.

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace browserservice {

struct ServiceArguments {
    bool diskCache = false;
    std::string diskCachePath;
    std::string cookiesFile;
    /// The service's settings file (ServiceSettings).
    std::string settingsFile;
    std::string host;
    uint16_t port = 0;

    /// "--disk-cache=yes|no", "--disk-cache-path=PATH" (may be empty), "--cookies-file=PATH", the
    /// settings file and "host=HOST:PORT"; an empty argument stands for an absent cache path.
    static engine::Result<ServiceArguments> Parse(const std::vector<std::string>& arguments);
};

}  // namespace browserservice
