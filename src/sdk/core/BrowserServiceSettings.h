#pragma once
// Where the desktop web view finds its browser service: the program, its service script and the
// loopback ports handed out to web views in turn.

#include <cstdint>
#include <string>

namespace Tessera::Web {

struct BrowserServiceSettings {
    /// The browser program; empty means no browser service (the stub back-end is used instead).
    std::string program;
    std::string script;
    std::string hostName = "127.0.0.1";
    int32_t portMin = 18080;
    int32_t portMax = 18100;
    /// Folders for the browser's disk cache ("WebCache" below it) and its "cookies.txt".
    std::string cacheFolder;
    std::string dataFolder;

    bool Configured() const { return !program.empty(); }
};

}  // namespace Tessera::Web
