#pragma once
// The frame share of a benchmark: the runtime stepped one frame per iteration, its mean frame's time
// as a share of the 33 ms frame at 30 frames a second (the counter frame_share).

#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <chrono>

inline void MeasureFrameShare(benchmark::State& state, engine::Runtime& runtime) {
    constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;
    std::chrono::duration<double> stepping{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        runtime.Step();
        stepping += std::chrono::steady_clock::now() - started;
    }
    state.counters["frame_share"] = stepping.count() / static_cast<double>(state.iterations()) / Frame;
}
