#pragma once
// A registered file's relative path and the time it was last read, in UTC.

#include <chrono>
#include <string>

namespace Tessera {

struct LastAccessTimePathSet {
    std::string Path;
    std::chrono::system_clock::time_point LastAccessTime;
};

}  // namespace Tessera
