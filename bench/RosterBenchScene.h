#pragma once
// The set-up shared by the benchmarks of the roster's screens: the base scene with the sample residents
// and the thumbnail pictures loaded and every view type of those screens registered; taken down with
// the roster's seams and the stores the screens fill.

#include "ThumbnailPictures.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "roster/RosterViews.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "ui/UiViews.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

/// Needs CLIENT_BUILTIN_DIR defined for the benchmark (LoadThumbnailPictures).
struct RosterBenchScene {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object* canvas = nullptr;
    Thum256x256TextureResource* pictures = nullptr;

    RosterBenchScene() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterShellControls(runtime.Registry());
        RegisterShellViews(runtime.Registry());
        RegisterUiViews(runtime.Registry());
        RegisterRosterViews(runtime.Registry());
        canvas = &BuildBaseScene(runtime);
        pictures = &LoadThumbnailPictures(runtime);
    }
    ~RosterBenchScene() {
        UnregisterRosterSeams();
        runtime.DestroyImmediate(pictures->GetObject());
        AssetBundleCache::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerCaches::Reset();
        engine::SetLogSink({});
    }
    RosterBenchScene(const RosterBenchScene&) = delete;
    RosterBenchScene& operator=(const RosterBenchScene&) = delete;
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
