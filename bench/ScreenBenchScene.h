#pragma once
// The set-up shared by the benchmarks of screens with thumbnails: the base scene with the sample
// residents and the thumbnail pictures loaded, the engine's, the shell's and the widgets' component
// types and the screen's own registered; taken down with the stores the screens fill.

#include "ThumbnailPictures.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "ui/UiViews.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

/// Needs CLIENT_BUILTIN_DIR defined for the benchmark (LoadThumbnailPictures).
struct ScreenBenchScene {
    using RegisterViews = void (*)(engine::ComponentRegistry& registry);

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object* canvas = nullptr;
    Thum256x256TextureResource* pictures = nullptr;

    explicit ScreenBenchScene(RegisterViews registerViews) {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterShellControls(runtime.Registry());
        RegisterShellViews(runtime.Registry());
        RegisterUiViews(runtime.Registry());
        registerViews(runtime.Registry());
        canvas = &BuildBaseScene(runtime);
        pictures = &LoadThumbnailPictures(runtime);
    }
    ~ScreenBenchScene() {
        runtime.DestroyImmediate(pictures->GetObject());
        AssetBundleCache::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerCaches::Reset();
        engine::SetLogSink({});
    }
    ScreenBenchScene(const ScreenBenchScene&) = delete;
    ScreenBenchScene& operator=(const ScreenBenchScene&) = delete;

    /// The view made, or the process ended, naming what, when its template is not in the built-in folder.
    template <typename View>
    static View& Made(View* view, const char* what) {
        if (!view) {
            std::cerr << what << "'s template is not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        return *view;
    }
    /// The view destroyed at once, then a frame stepped.
    void Drop(engine::Component& view) {
        runtime.DestroyImmediate(view.GetObject());
        runtime.Step();
    }
};
