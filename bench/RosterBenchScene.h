#pragma once
// The set-up shared by the benchmarks of the roster's screens: the screens' bench scene with every view
// type of the roster registered, taken down with the roster's seams first; and a fast scroll through a
// list.

#include "ScreenBenchScene.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "roster/RosterViews.h"

#include <benchmark/benchmark.h>

#include <chrono>

/// Needs CLIENT_BUILTIN_DIR defined for the benchmark (LoadThumbnailPictures).
struct RosterBenchScene : ScreenBenchScene {
    RosterBenchScene() : ScreenBenchScene(RegisterRosterViews) {}
    ~RosterBenchScene() { UnregisterRosterSeams(); }
};

/// Where a fast scroll through a list's content goes next: `step` further down to the end, then back
/// to the top.
inline float NextScroll(float at, float end, float step) { return at + step > end ? 0 : at + step; }

/// How far the content scrolls in its viewport.
inline float ScrollEnd(const engine::Object& viewport, const engine::Object& content) {
    return content.GetComponent<engine::RectTransform>()->Size().y - viewport.GetComponent<engine::RectTransform>()->Size().y;
}

/// One frame an iteration, the content moved `step` further first (NextScroll); the mean time of a
/// frame, the move included, in milliseconds.
inline double MeanFastScrollFrameMilliseconds(benchmark::State& state, engine::Runtime& runtime,
                                              const engine::Object& viewport, engine::Object& content, float step) {
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    const float end = ScrollEnd(viewport, content);
    float at = 0;
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        at = NextScroll(at, end, step);
        const auto start = std::chrono::steady_clock::now();
        contentRect.SetAnchoredPosition({contentRect.AnchoredPosition().x, at});
        runtime.Step();
        spent += std::chrono::steady_clock::now() - start;
    }
    return spent.count() / static_cast<double>(state.iterations());
}
