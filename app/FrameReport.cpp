/*
 * Turns the runtime's running phase totals into times per frame. Open creates the file, switches
 * phase timing on and takes the first totals; Record then writes the growth since the last call
 * and keeps the new totals. Call it once a frame, as a skipped frame's time would land in the next
 * line.
 */
#include "FrameReport.h"

#include "engine/FramePhase.h"
#include "engine/Runtime.h"

#include <fmt/format.h>

#include <utility>

namespace {

double LogicSeconds(const engine::Runtime& runtime) {
    double seconds = 0;
    // A phase added to the enum counts as logic without a change here.
    for (int phase = 0; phase < engine::FramePhaseCount; ++phase)
        if (static_cast<engine::FramePhase>(phase) != engine::FramePhase::Render)
            seconds += runtime.PhaseSeconds(static_cast<engine::FramePhase>(phase));
    return seconds;
}

}  // namespace

engine::Result<std::unique_ptr<FrameReport>> FrameReport::Open(const std::string& path, engine::Runtime& runtime) {
    std::ofstream out(path, std::ios::trunc);
    // A file that failed to open fails this write too, before the runtime's timing is touched.
    if (!(out << Header << '\n')) return engine::Fail("--frame-report: cannot write " + path);
    runtime.SetPhaseTiming(true, engine::Runtime::PhaseClock::ThreadProcessor);
    return std::unique_ptr<FrameReport>(new FrameReport(runtime, std::move(out)));
}

FrameReport::FrameReport(engine::Runtime& runtime, std::ofstream out)
    : runtime_(runtime), out_(std::move(out)), logicSoFar_(LogicSeconds(runtime)),
      drawingSoFar_(runtime.PhaseSeconds(engine::FramePhase::Render)) {}

void FrameReport::Record(const std::string& scene, bool switching) {
    const double logic = LogicSeconds(runtime_);
    const double drawing = runtime_.PhaseSeconds(engine::FramePhase::Render);
    // Totals are in seconds: logic going from 1.250 to 1.266 prints 16.000.
    out_ << fmt::format("{}\t{}\t{}\t{:.3f}\t{:.3f}\n", runtime_.FrameCount(), scene, switching ? 1 : 0,
                        (logic - logicSoFar_) * 1e3, (drawing - drawingSoFar_) * 1e3);
    logicSoFar_ = logic;
    drawingSoFar_ = drawing;
}
