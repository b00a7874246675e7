#pragma once
// The engine's log lines of a test, each with the frame it was written in.

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace debug_testing {

struct LoggedLine {
    int frame;
    std::string text;
};

/// Takes the engine's log while it lives.
class DebugLogLines {
public:
    explicit DebugLogLines(const engine::Runtime& runtime) {
        engine::SetLogSink([this, &runtime](engine::LogLevel, std::string_view text) {
            lines.push_back({static_cast<int>(runtime.FrameCount()), std::string(text)});
        });
    }
    ~DebugLogLines() { engine::SetLogSink({}); }
    DebugLogLines(const DebugLogLines&) = delete;
    DebugLogLines& operator=(const DebugLogLines&) = delete;

    /// The lines whose text is one of the texts, in order.
    std::vector<LoggedLine> Only(const std::vector<std::string>& texts) const {
        std::vector<LoggedLine> found;
        for (const LoggedLine& line : lines)
            if (std::find(texts.begin(), texts.end(), line.text) != texts.end()) found.push_back(line);
        return found;
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LoggedLine& line) { return line.text == text; }));
    }
    bool Contains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LoggedLine& line) { return line.text.find(part) != std::string::npos; });
    }

    std::vector<LoggedLine> lines;
};

}  // namespace debug_testing
