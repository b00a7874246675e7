#pragma once
// The frame report of a development run ("--frame-report FILE"): a line a frame with the scene shown,
// whether a scene switch is under way, and the processor time the stepping thread spent on the frame's
// logic and on its drawing. Other threads (HTTP workers, table loaders) are not the frame's and are
// left out, and so are the waits for the next frame.

#include "engine/Result.h"

#include <fstream>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}

class FrameReport {
public:
    /// The first line of the file: the columns, tab-separated as every line.
    static constexpr const char* Header = "frame\tscene\tswitching\tlogic_ms\tdrawing_ms";

    /// Creates or empties the file and writes the header; fails naming the file when it cannot be
    /// written. From then on the runtime, which must outlive the report, times its phases in the
    /// stepping thread's processor time.
    static engine::Result<std::unique_ptr<FrameReport>> Open(const std::string& path, engine::Runtime& runtime);

    /// The line of the frame just stepped: the render phase is its drawing, every other phase its logic.
    void Record(const std::string& scene, bool switching);

private:
    FrameReport(engine::Runtime& runtime, std::ofstream out);

    engine::Runtime& runtime_;
    std::ofstream out_;
    double logicSoFar_ = 0;
    double drawingSoFar_ = 0;
};
