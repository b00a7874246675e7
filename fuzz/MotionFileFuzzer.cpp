// Motion files from content: the bytes are read into frame lines as the motion cache reads them. Every
// line kept names its motion without separators, has a frame number from 1 (its sprite named after the
// number before it) or is its motion's anchor, a finite rectangle, and no other line of its motion and
// number.

#include "engine/Log.h"
#include "script/MotionSpriteFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Skipped lines are logged; the log is no part of what is checked.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = MotionSpriteFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    std::set<std::pair<std::string, int32_t>> seen;
    for (const MotionSpriteLine& line : lines) {
        if (line.motion.find_first_of(",\n") != std::string::npos) std::abort();
        if (!seen.emplace(line.motion, line.no).second) std::abort();
        for (const float value : {line.rect.x, line.rect.y, line.rect.width, line.rect.height})
            if (!std::isfinite(value)) std::abort();
        if (line.no == 0) {
            if (!line.spriteName.empty()) std::abort();
            continue;
        }
        if (line.no < 1 || !line.spriteName.ends_with(fmt::format("{:02d}", line.no - 1))) std::abort();
    }
    return 0;
}
