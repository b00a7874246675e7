// Action-script files from content: the bytes are parsed into sections and every line is built as
// its player builds it. The parse holds no field with a separator and no line the file format drops;
// a line builds into a record or is refused with a message.

#include "engine/Log.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScriptResource.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void CheckLine(const TvActionScriptResource::Line& line) {
    if (line.empty() || line.front().empty() || line.front().front() == '#') std::abort();
    for (const auto& field : line)
        if (field.find_first_of(" \t\r\n") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Duplicate tags and refused lines are logged; the log is no part of what is checked.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sections = TvActionScriptResource::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (TvActionScriptResource::ActionNames(sections).size() != sections.size()) std::abort();
    for (const auto& [tag, lines] : sections) {
        CheckLine({tag});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            CheckLine(lines[i]);
            auto built = TimeSequenceData::Create(static_cast<int32_t>(i), lines[i]);
            if (!built) {
                if (built.Error().empty()) std::abort();
                continue;
            }
            if (built->ParamCount() != static_cast<int32_t>(lines[i].size()) - 3) std::abort();
            (void)built->MainParam10().size();
            (void)built->Time();
        }
    }
    return 0;
}
